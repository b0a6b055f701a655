// The mouse driver (interrupt 0x33 functions 0-3) as a text-mode driver keeps it: position in driver
// units (8 per cell), button bits (bit 0 left, bit 1 right), and a show/hide counter (visible when it
// is 0; reset leaves it at -1). Reports from the terminal queue up; each position query applies the
// queued reports in order up to and including one button change, so a press and release that arrive
// between two polls are seen as down on one poll and up on the next; while a button is held it also
// stops at each report that enters a new cell, so a drag is seen cell by cell. The queue serves only
// a program that reads the mouse: a window that ignores it consumes the reports that came while it
// was up, so a press and release made then never reach a later query, and a button still held is
// seen as held.
// The pointer is drawn by the backend on the terminal only, never into screen memory, where the
// mouse is now (the last report), whether or not the program has queried it since.
#pragma once

#include <cstdint>
#include <deque>

#include "platform/pc/memory_map.h"

namespace tessalum {

struct MouseReport {
  int16_t x;
  int16_t y;
  uint16_t buttons;
};

class MouseDriver {
 public:
  explicit MouseDriver(MemoryMap& memory) : memory_(memory) {}

  // Whether a driver is installed; sets or clears the interrupt 0x33 vector accordingly.
  void Install(bool present);

  int16_t Reset();      // function 0: -1 installed, 0 not; pointer hidden, at the centre
  void Show();          // function 1
  void Hide();          // function 2
  MouseReport Query();  // function 3

  // From the terminal: where the pointer is now and which buttons are down.
  void Report(MouseReport report);
  // Applies every queued report at once: the pointer stays where the last one put it, with the
  // buttons as they are now, and no change among them is replayed later.
  void Consume();

  bool PointerVisible() const { return installed_ && visibility_ == 0; }
  // Where the pointer is drawn: the position of the last report.
  int16_t X() const { return queue_.empty() ? state_.x : queue_.back().x; }
  int16_t Y() const { return queue_.empty() ? state_.y : queue_.back().y; }
  int Visibility() const { return visibility_; }
  bool HasQueuedReports() const { return !queue_.empty(); }
  // How many queries answered differently from the query before them.
  uint64_t ChangesSeen() const { return changesSeen_; }

 private:
  MemoryMap& memory_;
  bool installed_ = false;
  int visibility_ = -1;
  MouseReport state_{320, 96, 0};
  MouseReport seen_{320, 96, 0};
  uint64_t changesSeen_ = 0;
  std::deque<MouseReport> queue_;
};

}  // namespace tessalum
