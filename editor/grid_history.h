// The undo and redo history of the edit grid. A step is one change of the grid: a stroke from the
// press of the left button to its release, a shift, [ New ], [ Recall ] or the blanking after a
// load. It keeps the grid's cells as they were on one side of the change and, for a shift, its
// direction, so that the guide markers go back and forth with the drawing. Undo puts the cells back
// and moves the step to the redo side with the cells it replaced; redo does the reverse; a new step
// empties the redo side. The markers follow a shift's undo and redo by one step on their axis, as
// the shift moved them; where a marker key has since brought one to the grid's edge, they take the
// places they had on that side of the shift instead. At most kHistorySteps steps are kept on each
// side, the oldest dropped first. Marker keys are not steps.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

#include "common/grid_geometry.h"
#include "common/shared_tables.h"
#include "console/console.h"
#include "editor/direction.h"
#include "editor/guide_markers.h"

namespace tessalum {

inline constexpr std::size_t kHistorySteps = 256;

struct GridStep {
  std::array<uint16_t, kGridCells> cells{};  // row by row, character low, attribute high
  GuideMarkers markers;                      // the markers on the same side of the change
  std::optional<Direction> shift;            // the shift the step made, if it was one
};

struct GridHistory {
  std::deque<GridStep> undo;
  std::deque<GridStep> redo;
  std::optional<GridStep> open;  // the grid as a change under way found it
};

// The grid's cells and the markers as they are now.
GridStep TakeGridStep(Console& console, const SharedTables& tables, const GuideMarkers& markers);

// A change begins: the grid as it is now is kept, unless a change is already under way (a stroke
// goes on for as long as the button is held).
void BeginGridChange(Console& console, const SharedTables& tables, const GuideMarkers& markers,
                     GridHistory& history);
// The change under way ends: when it changed the grid's cells or moved the markers it becomes a
// step (with the shift it made, if any), otherwise it is forgotten. Nothing under way: nothing.
void EndGridChange(Console& console, const SharedTables& tables, const GuideMarkers& markers, GridHistory& history,
                   std::optional<Direction> shift = std::nullopt);

// False, changing nothing, when there is no step to undo or redo. A change under way ends first.
bool UndoGridStep(Console& console, const SharedTables& tables, GuideMarkers& markers, GridHistory& history);
bool RedoGridStep(Console& console, const SharedTables& tables, GuideMarkers& markers, GridHistory& history);

}  // namespace tessalum
