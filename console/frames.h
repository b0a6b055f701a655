// Rectangle drawing on page 0: frames in one of four line styles (or of any single character),
// blank fills and attribute paints (how shadows are made). Rectangles are 1-based and inclusive;
// heights and widths are taken as 8-bit numbers.
#pragma once

#include <cstdint>

#include "console/console.h"

namespace tessalum {

// The six characters of a frame.
struct FrameCharacters {
  uint8_t horizontal;
  uint8_t vertical;
  uint8_t topLeft;
  uint8_t topRight;
  uint8_t bottomLeft;
  uint8_t bottomRight;
};

// Styles 1-4 are single, double, double-horizontal and single-horizontal lines; any other value
// (low 8 bits) is used for all six characters.
FrameCharacters FrameStyle(int16_t style);

// The frame's border cells in the attribute (or KeepAttribute); the cells inside are not touched.
void DrawFrame(Console& console, int16_t top, int16_t left, int16_t bottom, int16_t right,
               int16_t style, int16_t attribute);
// Every cell a blank in the attribute; under KeepAttribute only the characters become blanks.
void BlankRect(Console& console, int16_t top, int16_t left, int16_t bottom, int16_t right,
               int16_t attribute);
// Every cell's attribute byte becomes the attribute's low 8 bits (255 included); characters stay.
void PaintAttributes(Console& console, int16_t top, int16_t left, int16_t bottom, int16_t right,
                     int16_t attribute);

}  // namespace tessalum
