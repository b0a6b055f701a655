// The grid history's steps as the main loop, the buttons and the keys make them.
#include "shell/grid_steps.h"

#include "editor/grid_history.h"
#include "editor/pick_and_paint.h"
#include "shell/key_commands.h"

namespace tessalum {

// Brackets changes to the grid between BeginGridChange and EndGridChange on the program's one
// history, so that undo and redo move by whole steps. Painting leaves its stroke open across calls
// until EndStroke, while RunAsGridStep opens and closes a step around its operation. The begin
// comes before any cell changes, because the step has to start from the grid as it was.
void PaintInStroke(Program& program, int16_t row, int16_t column) {
  BeginGridChange(program.console, program.tables, program.markers, program.history);
  PaintCell(program.console, program.tables, program.edit, row, column);
}

void EndStroke(Program& program) {
  EndGridChange(program.console, program.tables, program.markers, program.history);
}

void RunAsGridStep(Program& program, const std::function<void()>& operation, std::optional<Direction> shift) {
  // Closes a stroke still open, so that its cells do not join the operation's step.
  EndStroke(program);
  BeginGridChange(program.console, program.tables, program.markers, program.history);
  operation();
  EndGridChange(program.console, program.tables, program.markers, program.history, shift);
}

void UndoKey(Program& program) {
  if (!UndoGridStep(program.console, program.tables, program.markers, program.history)) {
    RefuseKey(program.console);
    return;
  }
  program.edit.lastPainted = {};
}

void MirrorKey(Program& program, MirrorAxis axis) {
  // Checked before RunAsGridStep, so a refused mirror does not end a stroke under way.
  if (!GridShowsSomething(program.console, program.tables)) {
    RefuseKey(program.console);
    return;
  }
  RunAsGridStep(program, [&program, axis] { MirrorDrawing(program.console, program.tables, axis); });
}

void RedoKey(Program& program) {
  if (!RedoGridStep(program.console, program.tables, program.markers, program.history)) {
    RefuseKey(program.console);
    return;
  }
  program.edit.lastPainted = {};
}

}  // namespace tessalum
