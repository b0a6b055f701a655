// A delay that waits on the machine's clock: one unit is a 44th of a BIOS clock tick however fast
// the machine counts.
#include "console/delay.h"

#include "platform/pc/bios_clock.h"

namespace tessalum {

uint64_t DelayNanos(uint16_t units) { return static_cast<uint64_t>(units) * kTickNanos / kDelayUnitsPerTick; }

void Delay(Console& console, uint16_t units) {
  // Spent on the clock rather than in a countdown: it lasts the same on any machine and keeps the
  // screen shown and the keys coming.
  if (units == 0) return;
  console.pc.Sleep(DelayNanos(units));
}

}  // namespace tessalum
