// The calibrated delay: CalibrateDelay counts loop passes during one BIOS clock tick (measured once
// at start-up), and Delay waits a number of delay units, one unit being a 44th of a tick (about
// 1.25 ms). The wait is spent on the machine's clock (the screen is shown and keys typed meanwhile
// stay in the type-ahead buffer), so it lasts the same on any machine.
#pragma once

#include <cstdint>

#include "console/console.h"

namespace tessalum {

inline constexpr uint32_t kDelayUnitsPerTick = 44;

// Loop passes in one BIOS clock tick, counted from the start of a tick.
uint32_t CalibrateDelay(Console& console);
// Waits units delay units; 0 returns at once.
void Delay(Console& console, uint16_t units);
// Nanoseconds a wait of units lasts.
uint64_t DelayNanos(uint16_t units);

}  // namespace tessalum
