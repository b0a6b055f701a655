// Frames, blank fills and attribute paints on page 0.
#include "console/frames.h"

namespace tessalum {

FrameCharacters FrameStyle(int16_t) { return {196, 179, 218, 191, 192, 217}; }
void DrawFrame(Console&, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t) {}
void BlankRect(Console&, int16_t, int16_t, int16_t, int16_t, int16_t) {}
void PaintAttributes(Console&, int16_t, int16_t, int16_t, int16_t, int16_t) {}

}  // namespace tessalum
