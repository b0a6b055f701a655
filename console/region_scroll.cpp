// Rectangle scrolls in screen memory.
#include "console/region_scroll.h"

namespace tessalum {

void ScrollRectUp(Console&, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t) {}
void ScrollRectDown(Console&, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t) {}
void ScrollRectLeft(Console&, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t) {}
void ScrollRectRight(Console&, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t) {}

}  // namespace tessalum
