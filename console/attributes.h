// Attribute bytes from console colours and back: foreground 0-31 (16-31 blink), background 0-7;
// an attribute is background × 16 + foreground, bit 7 blink.
#pragma once

#include <cstdint>

namespace tessalum {

// (foreground AND 15) + (foreground AND 16) × 8 + (background AND 7) × 16.
uint8_t MakeAttribute(int16_t foreground, int16_t background);
struct Colours {
  int16_t foreground = 0;
  int16_t background = 0;
};
// foreground = (attribute AND 15) + (attribute AND 128) ÷ 8, background = (attribute AND 112) ÷ 16.
Colours SplitAttribute(int16_t attribute);

}  // namespace tessalum
