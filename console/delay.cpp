// Delay calibration and the delay itself.
#include "console/delay.h"

namespace tessalum {

uint32_t CalibrateDelay(Console&) { return 1; }
void Delay(Console&, uint16_t, uint32_t) {}
uint32_t DelayPassesPerUnit(uint32_t calibration) { return calibration / kDelayUnitsPerTick + 1; }
uint64_t DelayNanos(uint16_t) { return 0; }

}  // namespace tessalum
