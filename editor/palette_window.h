// The " ASCII " window: the Palette of paintable codes drawn into hot zone 1 with its frame, title and
// drop shadow.
#pragma once

#include "console/console.h"
#include "common/shared_tables.h"

namespace tessalum {

// Shadow, double frame in 0x30, title " ASCII " in 0x3F and the 8 x 29 palette cells in 0x30; leaves
// the console colours at black on cyan and the text cursor off.
void DrawPaletteWindow(Console& console, const SharedTables& tables);

}  // namespace tessalum
