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

// Whether the direction moves the row markers (up, down) rather than the column markers.
bool RowAxis(Direction direction);
// The positions a shift in the direction gives the markers: those of its axis one step on.
GuideMarkers MarkersAfterShift(GuideMarkers markers, Direction direction);
// Erases the markers of the direction's axis and draws them at the positions `to` gives that axis
// (row markers in the order Z, A, B, D, since the row labels count from Z; then L before R). The
// other axis stays as it is.
void PutAxisMarkers(Console& console, const SharedTables& tables, GuideMarkers& markers, const GuideMarkers& to,
                    Direction axis);
// Up and down move A, B, Z and D with the drawing; left and right move L and R. The main loop
// refuses a shift ShiftAllowed rejects beforehand; such a shift does nothing here.
void ShiftDrawing(Console& console, const SharedTables& tables, GuideMarkers& markers, Direction direction);

}  // namespace tessalum
