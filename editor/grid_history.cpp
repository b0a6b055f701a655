// Steps of the grid history: taking the grid, keeping a change, and moving a step between the undo
// and redo sides.
#include "editor/grid_history.h"

#include <utility>

#include "console/mouse.h"
#include "console/rect_save.h"
#include "editor/grid_shift.h"

namespace tessalum {

namespace {

const WindowRect& Grid(const SharedTables& tables) { return tables.zoneTable[zone::kEditGrid]; }

void Push(std::deque<GridStep>& side, GridStep step) {
  if (side.size() >= kHistorySteps) side.pop_front();
  side.push_back(std::move(step));
}

Direction Opposite(Direction direction) {
  switch (direction) {
    case Direction::kUp: return Direction::kDown;
    case Direction::kDown: return Direction::kUp;
    case Direction::kLeft: return Direction::kRight;
    case Direction::kRight: return Direction::kLeft;
  }
  return direction;
}

// The markers of a shift's axis one step in the direction, or at the places kept with the step
// when that step would break their order or leave the grid.
void MoveMarkersWith(Console& console, const SharedTables& tables, GuideMarkers& markers, Direction direction,
                     const GuideMarkers& kept) {
  const GuideMarkers to = ShiftAllowed(tables, markers, direction) ? MarkersAfterShift(markers, direction) : kept;
  PutAxisMarkers(console, tables, markers, to, direction);
}

// Puts the step's cells on the grid and its markers in place; `moved` is the direction the markers
// take for it. Returns the step for the other side: the cells and markers it replaced.
GridStep Apply(Console& console, const SharedTables& tables, GuideMarkers& markers, const GridStep& step,
               std::optional<Direction> moved) {
  GridStep replaced = TakeGridStep(console, tables, markers);
  replaced.shift = step.shift;
  const WindowRect& g = Grid(tables);
  HideMouse(console);
  RestoreRect(console, g.top, g.left, g.bottom, g.right, step.cells);
  if (moved) MoveMarkersWith(console, tables, markers, *moved, step.markers);
  ShowMouse(console);
  return replaced;
}

}  // namespace

GridStep TakeGridStep(Console& console, const SharedTables& tables, const GuideMarkers& markers) {
  GridStep step;
  const WindowRect& g = Grid(tables);
  SaveRect(console, g.top, g.left, g.bottom, g.right, step.cells);
  step.markers = markers;
  return step;
}

void BeginGridChange(Console& console, const SharedTables& tables, const GuideMarkers& markers,
                     GridHistory& history) {
  if (!history.open) history.open = TakeGridStep(console, tables, markers);
}

void EndGridChange(Console& console, const SharedTables& tables, const GuideMarkers& markers, GridHistory& history,
                   std::optional<Direction> shift) {
  if (!history.open) return;
  GridStep before = std::move(*history.open);
  history.open.reset();
  const GridStep now = TakeGridStep(console, tables, markers);
  if (now.cells == before.cells && now.markers == before.markers) return;
  before.shift = shift;
  Push(history.undo, std::move(before));
  history.redo.clear();
}

bool UndoGridStep(Console& console, const SharedTables& tables, GuideMarkers& markers, GridHistory& history) {
  EndGridChange(console, tables, markers, history);
  if (history.undo.empty()) return false;
  const GridStep step = std::move(history.undo.back());
  history.undo.pop_back();
  const std::optional<Direction> back = step.shift ? std::optional(Opposite(*step.shift)) : std::nullopt;
  Push(history.redo, Apply(console, tables, markers, step, back));
  return true;
}

bool RedoGridStep(Console& console, const SharedTables& tables, GuideMarkers& markers, GridHistory& history) {
  EndGridChange(console, tables, markers, history);
  if (history.redo.empty()) return false;
  const GridStep step = std::move(history.redo.back());
  history.redo.pop_back();
  Push(history.undo, Apply(console, tables, markers, step, step.shift));
  return true;
}

}  // namespace tessalum
