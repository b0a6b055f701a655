// Moving the contents of a screen rectangle by whole rows or columns in screen memory. The cells
// the move leaves empty get blank characters and keep their attributes; cells outside the
// rectangle are never touched. count 0 does nothing and must not exceed the height (up, down) or
// width (left, right). page: low 8 bits, 255 the active display page.
#pragma once

#include <cstdint>

#include "console/console.h"

namespace tessalum {

void ScrollRectUp(Console& console, int16_t top, int16_t left, int16_t bottom, int16_t right,
                  int16_t count, int16_t page);
void ScrollRectDown(Console& console, int16_t top, int16_t left, int16_t bottom, int16_t right,
                    int16_t count, int16_t page);
void ScrollRectLeft(Console& console, int16_t top, int16_t left, int16_t bottom, int16_t right,
                    int16_t count, int16_t page);
void ScrollRectRight(Console& console, int16_t top, int16_t left, int16_t bottom, int16_t right,
                     int16_t count, int16_t page);

}  // namespace tessalum
