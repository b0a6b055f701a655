// Shifting the drawing: the grid's cells scroll one step in screen memory and the markers of that
// axis follow, so the distances between them, and so their labels, stay the same.
#include "editor/grid_shift.h"

#include "console/mouse.h"
#include "console/region_scroll.h"
#include "editor/marker_drawing.h"

namespace tessalum {

namespace {

constexpr int16_t kOneStep = 1;
constexpr int16_t kPageZero = 0;

using RectScroll = void (*)(Console&, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t);

RectScroll ScrollFor(Direction direction) {
  switch (direction) {
    case Direction::kDown: return ScrollRectDown;
    case Direction::kUp: return ScrollRectUp;
    case Direction::kLeft: return ScrollRectLeft;
    case Direction::kRight: return ScrollRectRight;
  }
  return ScrollRectDown;
}

void ScrollGrid(Console& console, const WindowRect& g, Direction direction) {
  ScrollFor(direction)(console, g.top, g.left, g.bottom, g.right, kOneStep, kPageZero);
}

void MoveRowMarkers(Console& console, const SharedTables& tables, GuideMarkers& m, int step) {
  for (int16_t* row : {&m.a, &m.b, &m.z, &m.d}) EraseRowMarker(console, tables, *row);
  for (int16_t* row : {&m.a, &m.b, &m.z, &m.d}) *row = static_cast<int16_t>(*row + step);
  DrawRowMarker(console, tables, m, 'Z', m.z);
  DrawRowMarker(console, tables, m, 'A', m.a);
  DrawRowMarker(console, tables, m, 'B', m.b);
  DrawRowMarker(console, tables, m, 'D', m.d);
}

void MoveColumnMarkers(Console& console, const SharedTables& tables, GuideMarkers& m, int step) {
  EraseColumnMarker(console, tables, 'L', m.l);
  EraseColumnMarker(console, tables, 'R', m.r);
  m.l = static_cast<int16_t>(m.l + step);
  m.r = static_cast<int16_t>(m.r + step);
  DrawColumnMarker(console, tables, m, 'L', m.l);
  DrawColumnMarker(console, tables, m, 'R', m.r);
}

}  // namespace

bool ShiftAllowed(const SharedTables& tables, const GuideMarkers& markers, Direction direction) {
  const WindowRect& grid = tables.zoneTable[zone::kEditGrid];
  switch (direction) {
    case Direction::kDown: return markers.d < grid.bottom;
    case Direction::kUp: return markers.a > grid.top;
    case Direction::kLeft: return markers.l > grid.left;
    case Direction::kRight: return markers.r < grid.right;
  }
  return false;
}

void ShiftDrawing(Console& console, const SharedTables& tables, GuideMarkers& markers, Direction direction) {
  if (!ShiftAllowed(tables, markers, direction)) return;
  HideMouse(console);
  ScrollGrid(console, tables.zoneTable[zone::kEditGrid], direction);
  switch (direction) {
    case Direction::kDown: MoveRowMarkers(console, tables, markers, 1); break;
    case Direction::kUp: MoveRowMarkers(console, tables, markers, -1); break;
    case Direction::kLeft: MoveColumnMarkers(console, tables, markers, -1); break;
    case Direction::kRight: MoveColumnMarkers(console, tables, markers, 1); break;
  }
  ShowMouse(console);
}

}  // namespace tessalum
