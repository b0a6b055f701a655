// The keyboard commands of the main loop: the twelve marker keys (lower case moves a row marker
// down and a column marker inwards, upper case a row marker up and a column marker outwards), the
// four arrow keys that shift the drawing, u (and Alt+Backspace) and Ctrl+R that undo and redo the
// last change of the grid, h and v that mirror the drawing left to right and upside down, F1 for
// help, F2 for the preview of the font and Alt+X to quit. A move that would break the marker order, an undo or redo with nothing
// to undo or redo, and a mirror of an empty grid are refused: a beep and an emptied type-ahead
// buffer.
#pragma once

#include <cstdint>
#include <string_view>

#include "editor/direction.h"
#include "editor/guide_markers.h"
#include "shell/program.h"

namespace tessalum {

// One marker key: the key, the marker it moves and which way. The move is refused when it would
// break the marker order (MarkerMoveAllowed).
struct MarkerKey {
  char key;
  char marker;
  Direction direction;
};

// In the order the keys are compared: a, A, b, B, d, D, z, Z, l, L, R, r.
extern const MarkerKey kMarkerKeys[12];

// One arrow key: its scan code and the shift it runs, refused when the leading marker is on the
// grid's edge (ShiftAllowed).
struct ArrowKey {
  uint8_t scan;
  Direction direction;
};

// Down, Up, Left, Right.
extern const ArrowKey kArrowKeys[4];

// The bell sounds and the keys typed ahead are thrown away.
void RefuseKey(Console& console);

// Acts on a key string of ReadKeyNoWait (empty, one character, or 0 and a scan code). True when the
// key ends the program: Alt+X (after a Yes when the font is changed). Keys without a command are
// ignored.
bool HandleKey(Program& program, std::string_view key);

}  // namespace tessalum
