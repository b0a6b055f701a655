// The pick-and-paint state the main loop owns and hands to the palette and grid gestures: the code a
// paint writes, where that code is highlighted in the palette, the grid cell painted last and whether
// a code was picked since that paint. LastPainted (0, 0) names no cell, so the first paint writes.
#pragma once

#include <cstdint>

#include "common/shared_tables.h"

namespace tessalum {

struct EditState {
  int16_t currentCode = 0;
  CellPosition paletteHighlight;
  CellPosition lastPainted;
  bool pickPending = false;
};

// The start values: palette cell (0, 1) highlighted at paletteOrigin + (0, 1), no cell painted yet,
// no pick pending.
EditState StartEditState(const SharedTables& tables);

}  // namespace tessalum
