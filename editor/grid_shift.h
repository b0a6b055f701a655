// Shifting the whole drawing one cell inside the edit grid, together with the guide markers of that
// axis. The row or column pushed over the edge is lost; the one left empty gets blanks and keeps its
// attributes.
#pragma once

#include "console/console.h"
#include "editor/direction.h"
#include "editor/guide_markers.h"
#include "common/shared_tables.h"

namespace tessalum {

// Whether the leading marker may move: down needs D < bottom, up A > top, left L > left,
// right R < right (hot zone 2).
bool ShiftAllowed(const SharedTables& tables, const GuideMarkers& markers, Direction direction);

// Up and down move A, B, Z and D with the drawing; left and right move L and R. The main loop
// refuses a shift ShiftAllowed rejects beforehand; such a shift does nothing here.
void ShiftDrawing(Console& console, const SharedTables& tables, GuideMarkers& markers, Direction direction);

}  // namespace tessalum
