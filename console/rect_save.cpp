// Rectangle save and restore between screen memory and a caller's buffer.
#include "console/rect_save.h"

namespace tessalum {

uint16_t CellCount(int16_t, int16_t, int16_t, int16_t) { return 0; }
RectBuffer NewRectBuffer(int16_t, int16_t, int16_t, int16_t) { return {}; }
void SaveRect(Console&, int16_t, int16_t, int16_t, int16_t, std::span<uint16_t>) {}
void RestoreRect(Console&, int16_t, int16_t, int16_t, int16_t, std::span<const uint16_t>) {}
void SavePageRect(Console&, int16_t, int16_t, int16_t, int16_t, std::span<uint16_t>) {}
void RestorePageRect(Console&, int16_t, int16_t, int16_t, int16_t, std::span<const uint16_t>) {}

}  // namespace tessalum
