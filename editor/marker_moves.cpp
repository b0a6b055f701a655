// One step of one guide marker: erase it, redraw the markers whose labels count from it, draw it at
// its new place. Z is stored before the other row markers are redrawn, and L before R, so their
// labels show the new distances.
#include "editor/marker_moves.h"

#include "console/mouse.h"
#include "editor/marker_drawing.h"

namespace tessalum {

namespace {

int16_t Stepped(int16_t position, Direction direction) {
  const bool backwards = direction == Direction::kUp || direction == Direction::kLeft;
  return static_cast<int16_t>(position + (backwards ? -1 : 1));
}

void MoveRowMarker(Console& console, const SharedTables& tables, GuideMarkers& markers, char letter,
                   Direction direction) {
  int16_t& stored = *MarkerPosition(markers, letter);
  HideMouse(console);
  EraseRowMarker(console, tables, stored);
  const int16_t p = Stepped(stored, direction);
  if (letter == 'Z') {
    markers.z = p;
    DrawRowMarker(console, tables, markers, 'A', markers.a);
    DrawRowMarker(console, tables, markers, 'B', markers.b);
    DrawRowMarker(console, tables, markers, 'D', markers.d);
  }
  DrawRowMarker(console, tables, markers, letter, p);
  ShowMouse(console);
  stored = p;
}

void MoveColumnMarker(Console& console, const SharedTables& tables, GuideMarkers& markers, char letter,
                      Direction direction) {
  int16_t& stored = *MarkerPosition(markers, letter);
  HideMouse(console);
  EraseColumnMarker(console, tables, letter, stored);
  const int16_t p = Stepped(stored, direction);
  if (letter == 'L') {
    markers.l = p;
    DrawColumnMarker(console, tables, markers, 'R', markers.r);
  }
  DrawColumnMarker(console, tables, markers, letter, p);
  ShowMouse(console);
  stored = p;
}

}  // namespace

void MoveMarker(Console& console, const SharedTables& tables, GuideMarkers& markers, char letter,
                Direction direction) {
  if (!MarkerMoveAllowed(tables, markers, letter, direction)) return;
  if (IsRowMarker(letter))
    MoveRowMarker(console, tables, markers, letter, direction);
  else
    MoveColumnMarker(console, tables, markers, letter, direction);
}

}  // namespace tessalum
