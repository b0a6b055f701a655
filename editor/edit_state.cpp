// Start values of the pick-and-paint state.
#include "editor/edit_state.h"

namespace tessalum {

EditState StartEditState(const SharedTables& tables) {
  EditState state;
  state.currentCode = tables.palette[0][1];
  state.paletteHighlight = {tables.paletteOrigin.row, static_cast<int16_t>(tables.paletteOrigin.column + 1)};
  state.lastPainted = {0, 0};
  state.pickPending = false;
  return state;
}

}  // namespace tessalum
