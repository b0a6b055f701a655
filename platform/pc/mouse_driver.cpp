// Mouse driver state and report replay.
#include "platform/pc/mouse_driver.h"

namespace tessalum {

void MouseDriver::Install(bool present) {
  installed_ = present;
  memory_.PokeWord(bda::kMouseVectorOffset, present ? 0x0100 : 0);
  memory_.PokeWord(bda::kMouseVectorSegment, present ? 0xC800 : 0);
}

int16_t MouseDriver::Reset() {
  if (!installed_) return 0;
  visibility_ = -1;
  state_ = {320, 96, 0};  // centre of the 640 x 200 virtual screen (row 13, column 41)
  seen_ = state_;
  queue_.clear();
  return -1;
}

void MouseDriver::Show() {
  if (installed_ && visibility_ < 0) ++visibility_;
}

void MouseDriver::Hide() {
  if (installed_) --visibility_;
}

MouseReport MouseDriver::Query() {
  // Without a button down only where the pointer ends up matters; with one held, each entered cell
  // is reported on a query of its own, so a fast drag that arrived in one burst paints every cell.
  while (!queue_.empty()) {
    const MouseReport next = queue_.front();
    queue_.pop_front();
    const bool buttonChange = next.buttons != state_.buttons;
    const bool newCell = next.x / 8 != state_.x / 8 || next.y / 8 != state_.y / 8;
    const bool held = state_.buttons != 0;
    state_ = next;
    if (buttonChange || (held && newCell)) break;
  }
  if (state_.x != seen_.x || state_.y != seen_.y || state_.buttons != seen_.buttons) ++changesSeen_;
  seen_ = state_;
  return state_;
}

void MouseDriver::Consume() {
  if (queue_.empty()) return;
  state_ = queue_.back();
  queue_.clear();
}

void MouseDriver::Report(MouseReport report) {
  if (!installed_) return;
  if (report.x < 0) report.x = 0;
  if (report.x > 639) report.x = 639;
  if (report.y < 0) report.y = 0;
  if (report.y > 199) report.y = 199;
  // A program that does not poll for a long time must not make the queue grow without end: motion
  // then only moves the last report, if that one is motion too. A report that changed the buttons
  // keeps its position, so a press is seen where it happened.
  const std::size_t size = queue_.size();
  if (size >= 4096 && queue_.back().buttons == report.buttons &&
      queue_[size - 2].buttons == report.buttons) {
    queue_.back() = report;
    return;
  }
  queue_.push_back(report);
}

}  // namespace tessalum
