// Drawing and erasing one guide marker in the margins of the edit window: ticks in 0x3F beside the
// grid frame and a four-cell label (letter in 0x3E, signed distance in 0x3F). Row labels show Z - row
// right of the grid; L's label stands on the fourth row under the grid, R's on the third, so the two
// never overlap.
#pragma once

#include <cstdint>

#include "console/console.h"
#include "editor/guide_markers.h"
#include "common/shared_tables.h"

namespace tessalum {

// Ticks at (row, left - 2) and (row, right + 2), label at (row, right + 4) with the value Z - row.
// The ticks take foreground 15 on the current background (cyan wherever the editor draws).
void DrawRowMarker(Console& console, const SharedTables& tables, const GuideMarkers& markers, char letter,
                   int16_t row);
// Ticks at (top - 2, column) and (bottom + 2, column), and for L (any letter but R) also at
// (bottom + 3, column); label under them with the value column - L.
void DrawColumnMarker(Console& console, const SharedTables& tables, const GuideMarkers& markers, char letter,
                      int16_t column);
// Blanks in 0x30 over the cells a row marker at that row occupies.
void EraseRowMarker(Console& console, const SharedTables& tables, int16_t row);
// Blanks in 0x30 over the cells L (any letter but R) or R at that column occupies.
void EraseColumnMarker(Console& console, const SharedTables& tables, char letter, int16_t column);

}  // namespace tessalum
