// The stand-in PC: wiring of its parts and the input-serving policy of its polls.
#include "platform/pc/pc.h"

namespace tessalum {

namespace {
// How long a poll may wait for input when the program has been idle since its previous poll. Input,
// signals and the deadline of a half-received key sequence end the wait sooner, so this only sets how
// often an idle program wakes.
constexpr uint64_t kIdleWaitNanos = 50'000'000;
}  // namespace

Pc::Pc(Host& hostIn, AdapterProfile adapter, bool mousePresent)
    : host(hostIn), video(memory, adapter), keyboard(memory), mouse(memory), clock(hostIn) {
  memory.SetTickSource([this] { return clock.Ticks(); });
  mouse.Install(mousePresent);
}

void Pc::ServeInput() {
  const uint64_t activity = memory.WriteCount() + dos.CallCount();
  const bool idle = activity == lastActivity_ && keyboard.Pending() == 0 && !mouse.HasQueuedReports();
  host.Service(*this, idle ? kIdleWaitNanos : 0);
  lastActivity_ = memory.WriteCount() + dos.CallCount();
}

std::optional<BiosKey> Pc::KeyWaiting() {
  ServeInput();
  return keyboard.Peek();
}

BiosKey Pc::ReadKey() {
  for (;;) {
    if (std::optional<BiosKey> key = keyboard.Take()) return *key;
    host.Service(*this, kIdleWaitNanos);
  }
}

MouseReport Pc::MouseQuery() {
  ServeInput();
  return mouse.Query();
}

void Pc::Sleep(uint64_t nanos) { host.Sleep(*this, nanos); }

void Pc::Bell() { host.Bell(); }

void Pc::Refresh() { host.Service(*this, 0); }

}  // namespace tessalum
