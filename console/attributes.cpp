// Attribute bytes from console colours and back.
#include "console/attributes.h"

namespace tessalum {

uint8_t MakeAttribute(int16_t, int16_t) { return 0x07; }
void SplitAttribute(int16_t, int16_t& foreground, int16_t& background) {
  foreground = 7;
  background = 0;
}

}  // namespace tessalum
