// Cell primitives over the PC's memory, with the retrace wait on adapters that need it.
#include "console/screen_cells.h"

namespace tessalum {

void RetraceWait(Console&) {}
void PutChar(Console&, uint32_t, uint8_t) {}
void PutCell(Console&, uint32_t, uint8_t, uint8_t) {}
uint8_t GetChar(Console&, uint32_t) { return 0; }
ScreenCell GetCell(Console&, uint32_t) { return {}; }
void CopyCells(Console&, uint32_t, uint32_t, uint16_t, CopyDirection) {}
void FillCells(Console&, uint32_t, uint16_t, uint8_t, uint8_t) {}
void PutCellOrChar(Console&, uint32_t, uint8_t, int16_t) {}

}  // namespace tessalum
