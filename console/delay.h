// The delay: Delay waits a number of delay units, one unit being a 44th of a BIOS clock tick (about
// 1.25 ms). The wait is spent on the machine's clock (the screen is shown and keys typed meanwhile
// stay in the type-ahead buffer), so it lasts the same on any machine and needs no calibration: no
// loop is counted at start-up.
#pragma once

#include <cstdint>

#include "console/console.h"

namespace tessalum {

inline constexpr uint32_t kDelayUnitsPerTick = 44;

// Waits units delay units; 0 returns at once.
void Delay(Console& console, uint16_t units);
// Nanoseconds a wait of units lasts.
uint64_t DelayNanos(uint16_t units);

}  // namespace tessalum
