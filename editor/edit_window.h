// The " EDIT " window: the edit grid (hot zone 2, the only store of the drawing) inside its single
// frame, the margins that carry the guide markers, the double window frame, title and drop shadow.
#pragma once

#include "console/console.h"
#include "editor/guide_markers.h"
#include "common/shared_tables.h"

namespace tessalum {

// Draws the window with a blank grid (blanks in 0x00), then the six guide markers.
void DrawEditWindow(Console& console, const SharedTables& tables, const GuideMarkers& markers);

}  // namespace tessalum
