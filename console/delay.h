// The calibrated delay: CalibrateDelay counts loop passes during one BIOS clock tick, and Delay
// waits a number of delay units, one unit being a 44th of a tick (about 1.25 ms). The wait is spent
// on the machine's clock (the screen is shown and keys typed meanwhile stay in the type-ahead
// buffer), so it lasts the same whatever the calibration; the calibration still says how many
// countdown passes one unit stands for.
#pragma once

#include <cstdint>

#include "console/console.h"

namespace tessalum {

inline constexpr uint32_t kDelayUnitsPerTick = 44;

// Loop passes in one BIOS clock tick, counted from the start of a tick.
uint32_t CalibrateDelay(Console& console);
// Waits units delay units; 0 returns at once.
void Delay(Console& console, uint16_t units, uint32_t calibration);
// Countdown passes one unit stands for: calibration ÷ 44 + 1.
uint32_t DelayPassesPerUnit(uint32_t calibration);
// Nanoseconds a wait of units lasts.
uint64_t DelayNanos(uint16_t units);

}  // namespace tessalum
