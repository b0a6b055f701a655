// BIOS tick count from the host clock.
#include "platform/pc/bios_clock.h"

#include "platform/pc/host.h"

namespace tessalum {

BiosClock::BiosClock(Host& host) : host_(host), start_(host.NowNanos()) {}

uint32_t BiosClock::Ticks() {
  ++reads_;
  return static_cast<uint32_t>((host_.NowNanos() - start_) / kTickNanos);
}

uint64_t BiosClock::NanosToNextTick() const {
  return kTickNanos - (host_.NowNanos() - start_) % kTickNanos;
}

}  // namespace tessalum
