// Screen addressing from the video BIOS answers.
#include "console/screen_geometry.h"

namespace tessalum {

void EnsureVideo(Console&) {}
uint8_t ScreenStride(Console&) { return 160; }
uint16_t PageSize(Console&) { return 4096; }
uint8_t ActivePage(Console&) { return 0; }
uint32_t PageStart(Console&, uint8_t) { return 0; }
uint32_t CellOffset(uint8_t, int16_t, int16_t) { return 0; }

}  // namespace tessalum
