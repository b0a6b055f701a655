// Attribute bytes from console colours and back. Backgrounds above 7 lose their high bit, which is
// how (7, 8) becomes the light-grey-on-black 0x07 of the shadows.
#include "console/attributes.h"

namespace tessalum {

uint8_t MakeAttribute(int16_t foreground, int16_t background) {
  return static_cast<uint8_t>((foreground & 15) + (foreground & 16) * 8 + (background & 7) * 16);
}

Colours SplitAttribute(int16_t attribute) {
  return {static_cast<int16_t>((attribute & 15) + (attribute & 128) / 8), static_cast<int16_t>((attribute & 112) / 16)};
}

}  // namespace tessalum
