// Saving the cells of a screen rectangle into a caller-owned buffer and putting them back, on page 0
// or on the active page with the mouse pointer hidden. The buffer holds the cells row by row, each
// as a word with the character in its low byte and the attribute in its high byte; it does not
// record the rectangle. Copies stop at the end of the buffer, so a short buffer loses cells but is
// never overrun.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "console/console.h"

namespace tessalum {

using RectBuffer = std::vector<uint16_t>;

// h × w of the rectangle, each factor taken modulo 256 first.
uint16_t CellCount(int16_t top, int16_t left, int16_t bottom, int16_t right);
// A zeroed buffer of CellCount cells.
RectBuffer NewRectBuffer(int16_t top, int16_t left, int16_t bottom, int16_t right);

void SaveRect(Console& console, int16_t top, int16_t left, int16_t bottom, int16_t right,
              std::span<uint16_t> buffer);
void RestoreRect(Console& console, int16_t top, int16_t left, int16_t bottom, int16_t right,
                 std::span<const uint16_t> buffer);
void SavePageRect(Console& console, int16_t top, int16_t left, int16_t bottom, int16_t right,
                  std::span<uint16_t> buffer);
void RestorePageRect(Console& console, int16_t top, int16_t left, int16_t bottom, int16_t right,
                     std::span<const uint16_t> buffer);

}  // namespace tessalum
