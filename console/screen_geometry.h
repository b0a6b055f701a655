// Where a cell lies in screen memory: the stride and page size the video BIOS reports, the start of
// a display page, and the byte offset of a 1-based (row, column). The offset is formed as the
// firmware does it, (row - 1) and the stride as 8-bit factors and the sum as a 16-bit word, so a
// position off the screen gives an offset past the page (and past screen memory, where writes are
// dropped) rather than a negative one.
#pragma once

#include <cstdint>

#include "console/console.h"

namespace tessalum {

// Runs video detection when the VideoState has not been set yet.
void EnsureVideo(Console& console);

// Bytes per screen row: the BIOS column count × 2, as an 8-bit value.
uint8_t ScreenStride(Console& console);
// The BIOS regen-buffer length rounded down to a multiple of 16.
uint16_t PageSize(Console& console);
// The active display page the BIOS reports.
uint8_t ActivePage(Console& console);
// Byte offset of a page's first cell from the start of screen memory.
uint32_t PageStart(Console& console, uint8_t page);
// Byte offset of a 1-based (row, column) within a page.
uint32_t CellOffset(uint8_t stride, int16_t row, int16_t column);

}  // namespace tessalum
