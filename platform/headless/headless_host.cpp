// Scripted input and virtual time for tests.
#include "platform/headless/headless_host.h"

#include <utility>

#include "platform/pc/pc.h"

namespace tessalum {

// Drives a program from a queue of scripted items and a virtual clock. The building methods append
// to script_ and return the host for chaining; each Service takes one item from the front and
// delivers it, runs it or ends the run. Only NowNanos and Sleep move now_, so a wait in Service
// takes no virtual time.
uint64_t HeadlessHost::NowNanos() { return now_ += clockStepNanos; }

void HeadlessHost::Service(Pc& pc, uint64_t waitNanos) {
  if (pc.TakeScreenChange()) ++frameCaptures;
  if (waitNanos == kWaitForInput) {
    ++blockingWaits;
  } else if (waitNanos > 0) {
    ++timedWaits;
  } else {
    ++polls;
  }
  if (script_.empty()) {
    // An unlimited wait throws at once; other services are counted, so with patience 2 the third
    // empty one in a row throws.
    if (waitNanos == kWaitForInput || ++emptyPolls_ > patience) throw ScriptExhausted();
    return;
  }
  emptyPolls_ = 0;
  // Taken off the queue before it acts, so a call may append further items or throw without being
  // run twice.
  const Item item = std::move(script_.front());
  script_.pop_front();
  if (item.kind == Item::kKey) pc.keyboard.Push(item.key);
  if (item.kind == Item::kMouse) pc.mouse.Report(item.mouse);
  if (item.kind == Item::kCall) item.call(pc);
  if (item.kind == Item::kEnding) {
    // Stored before the throw, so a test can read the line after catching the exception.
    endingLine = RunEndingSave(item.ending);
    throw EndedByRequest();
  }
}

void HeadlessHost::Sleep(Pc& pc, uint64_t nanos) {
  if (pc.TakeScreenChange()) ++frameCaptures;
  // Runs before the clock moves, so the hook still sees the time at which the sleep began.
  if (onSleep) onSleep(pc, nanos);
  now_ += nanos;
  sleptNanos += nanos;
}

HeadlessHost& HeadlessHost::Key(uint8_t character, uint8_t scan) {
  Item item{Item::kKey};
  item.key = {character, scan};
  script_.push_back(item);
  return *this;
}

HeadlessHost& HeadlessHost::Text(const std::string& text) {
  for (char c : text) Key(static_cast<uint8_t>(c));
  return *this;
}

HeadlessHost& HeadlessHost::Mouse(int16_t x, int16_t y, uint16_t buttons) {
  Item item{Item::kMouse};
  item.mouse = {x, y, buttons};
  script_.push_back(item);
  return *this;
}

HeadlessHost& HeadlessHost::MouseAtCell(int row, int column, uint16_t buttons) {
  // Cells are 8 units wide and high: row 3, column 10 gives x 72, y 16.
  return Mouse(static_cast<int16_t>((column - 1) * 8), static_cast<int16_t>((row - 1) * 8), buttons);
}

HeadlessHost& HeadlessHost::Click(int row, int column) {
  // Press and release are separate items, so the program meets them in two different services.
  MouseAtCell(row, column, 1);
  return MouseAtCell(row, column, 0);
}

HeadlessHost& HeadlessHost::Call(std::function<void(Pc&)> call) {
  Item item{Item::kCall};
  item.call = std::move(call);
  script_.push_back(std::move(item));
  return *this;
}

HeadlessHost& HeadlessHost::End(EndingRequest request) {
  Item item{Item::kEnding};
  item.ending = request;
  script_.push_back(item);
  return *this;
}

HeadlessHost& HeadlessHost::Idle(int polls) {
  for (int i = 0; i < polls; ++i) script_.push_back(Item{Item::kIdle});
  return *this;
}

}  // namespace tessalum
