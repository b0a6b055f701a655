// Delay calibration over the BIOS tick byte, and a delay that waits on the machine's clock: one
// unit is a 44th of a BIOS clock tick however fast the machine counts.
#include "console/delay.h"

#include "platform/pc/bios_clock.h"
#include "platform/pc/memory_map.h"

namespace tessalum {

namespace {

uint8_t TickByte(Console& console) { return console.pc.memory.Peek(bda::kTickCount); }

}  // namespace

uint32_t CalibrateDelay(Console& console) {
  // Start counting at the beginning of a tick.
  const uint8_t before = TickByte(console);
  uint8_t last = before;
  while (last == before) last = TickByte(console);
  uint32_t passes = 0;
  do {
    ++passes;
  } while (TickByte(console) == last);
  return passes;
}

uint64_t DelayNanos(uint16_t units) { return static_cast<uint64_t>(units) * kTickNanos / kDelayUnitsPerTick; }

void Delay(Console& console, uint16_t units) {
  // Spent on the clock rather than in a countdown: it lasts the same on any machine and keeps the
  // screen shown and the keys coming.
  if (units == 0) return;
  console.pc.Sleep(DelayNanos(units));
}

}  // namespace tessalum
