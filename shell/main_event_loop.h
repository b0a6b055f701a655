// The program's only dispatcher. Each pass polls the mouse against the hot-zone table, runs the
// operation of a clicked zone (or help for the right button), reads one key without waiting and
// acts on it, then forgets the button and zone. It never waits, so a held left button picks or
// paints cell after cell; when the pointer is seen more than one cell from where the drag was seen
// last, the grid cells of the straight line between the two are painted too, in order. It returns
// at the end of the pass in which [Quit] was clicked or Alt+X read, when the font holds no unsaved
// change or the user said Yes to throwing it away.
#pragma once

#include <cstdint>
#include <optional>

#include "shell/program.h"

namespace tessalum {

// What the loop keeps between passes besides the program's pick-and-paint state.
struct LoopState {
  bool running = true;
  int16_t pointerRow = 0;
  int16_t pointerColumn = 0;
  int16_t button = 0;  // 1 left, 2 right, 0 neither
  int16_t zone = 0;    // hot zone under the pointer when a button went down, 0 none
  // The pointer's cell at the previous pass of a drag (the left button held, nothing but picking
  // and painting run since), from which the line to the next cell is painted; none otherwise.
  std::optional<CellPosition> dragFrom;
};

// Runs the left-click operation of a hot zone at the pointer's cell; zones without one do nothing.
void RunZoneOperation(Program& program, LoopState& loop);

// One pass: mouse, then key, then button and zone cleared.
void MainLoopPass(Program& program, LoopState& loop);

// Highlights the start code in the palette, shows the pointer and runs passes until the user quits.
void MainEventLoop(Program& program);

}  // namespace tessalum
