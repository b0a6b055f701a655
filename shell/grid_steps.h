// Where the shell's operations become steps of the grid history: a stroke from the press of the
// left button over the grid to its release, every operation that may change the grid (a shift,
// [ New ], [ Recall ], a load, a mirror) as one step of its own, and the undo and redo keys. After an undo or
// a redo no cell counts as painted last, so a click repaints the cell it lands on.
#pragma once

#include <functional>
#include <optional>

#include "editor/direction.h"
#include "editor/grid_mirror.h"
#include "shell/program.h"

namespace tessalum {

// A paint at the pointer's cell, part of the stroke under way (which it begins if none is).
void PaintInStroke(Program& program, int16_t row, int16_t column);
// The button is up: the stroke under way, if any, becomes a step.
void EndStroke(Program& program);
// Runs the operation as a step of its own; a stroke under way ends first. shift: the shift the
// operation makes, so that the markers follow its undo and redo.
void RunAsGridStep(Program& program, const std::function<void()>& operation,
                   std::optional<Direction> shift = std::nullopt);
// Undo and redo of the last step; the bell and an emptied type-ahead buffer when there is none.
void UndoKey(Program& program);
void RedoKey(Program& program);
// The drawing mirrored as a step of its own; the bell and an emptied type-ahead buffer when the grid
// shows nothing to mirror.
void MirrorKey(Program& program, MirrorAxis axis);

}  // namespace tessalum
