// The two drawing gestures: picking a code in the palette (moving its yellow highlight) and painting
// the picked code into a grid cell in 0x07. Under a held button the main loop calls them on every
// pass; a gesture that would only repeat itself does nothing, so a drag paints each entered cell once.
#pragma once

#include <cstdint>

#include "console/console.h"
#include "editor/edit_state.h"
#include "common/shared_tables.h"

namespace tessalum {

// (row, column) in hot zone 1. Moves the highlight there and sets PickPending when the code or the
// position differs from the current pick; a position outside the palette does nothing.
void PickCode(Console& console, const SharedTables& tables, EditState& state, int16_t row, int16_t column);

// (row, column) in hot zone 2. Writes CurrentCode there in 0x07 when the cell differs from
// LastPainted or a code was picked since; a position outside the grid does nothing.
void PaintCell(Console& console, const SharedTables& tables, EditState& state, int16_t row, int16_t column);

}  // namespace tessalum
