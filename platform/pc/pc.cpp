// The stand-in PC: wiring of its parts and the input-serving policy of its polls.
#include "platform/pc/pc.h"

namespace tessalum {

Pc::Pc(Host& hostIn, AdapterProfile adapter, bool mousePresent)
    : host(hostIn), video(memory, adapter), keyboard(memory), mouse(memory), clock(hostIn) {
  memory.SetTickSource([this] { return clock.Ticks(); });
  mouse.Install(mousePresent);
  activityAtMouseQuery_ = Activity();
}

uint64_t Pc::Activity() const {
  return memory.WriteCount() + dos.CallCount() + mouse.ChangesSeen() + timedCalls_;
}

void Pc::ServeInput(bool workSinceMouseQuery) {
  // A program that did nothing but poll since its previous poll would do the same again until
  // input comes: block in the backend instead of spinning. Input it has not taken yet ends that;
  // queued mouse reports count only while it reads the mouse (the main loop makes one keyboard
  // poll between its mouse polls, a window that ignores the mouse makes more).
  const bool readingMouse = keyPollsSinceMouseQuery_ <= 1;
  const bool idle = !workSinceMouseQuery && Activity() == lastActivity_ && keyboard.Pending() == 0 &&
                    !(readingMouse && mouse.HasQueuedReports());
  uint64_t wait = 0;
  if (idle) wait = clock.Reads() != lastClockReads_ ? clock.NanosToNextTick() : kWaitForInput;
  lastClockReads_ = clock.Reads();
  host.Service(*this, wait);
  lastActivity_ = Activity();
}

std::optional<BiosKey> Pc::KeyWaiting() {
  ++keyPollsSinceMouseQuery_;
  ServeInput();
  return keyboard.Peek();
}

BiosKey Pc::ReadKey() {
  for (;;) {
    if (std::optional<BiosKey> key = keyboard.Take()) return *key;
    host.Service(*this, kWaitForInput);
  }
}

MouseReport Pc::MouseQuery() {
  keyPollsSinceMouseQuery_ = 0;
  ServeInput(Activity() != activityAtMouseQuery_);
  const MouseReport report = mouse.Query();
  activityAtMouseQuery_ = Activity();
  return report;
}

void Pc::Sleep(uint64_t nanos) {
  ++timedCalls_;
  host.Sleep(*this, nanos);
}

void Pc::Bell() {
  ++timedCalls_;
  host.Bell();
}

bool Pc::TakeScreenChange() {
  const int pointer = mouse.PointerVisible() ? (mouse.Y() / 8) * 80 + mouse.X() / 8 : -1;
  const bool changed = memory.WriteCount() != shownWrites_ || pointer != shownPointer_;
  shownWrites_ = memory.WriteCount();
  shownPointer_ = pointer;
  return changed;
}

}  // namespace tessalum
