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

// The four scroll functions share one signature, so the caller can pass the same grid rectangle
// whichever way the drawing goes.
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

void PutRowMarkers(Console& console, const SharedTables& tables, GuideMarkers& m, const GuideMarkers& to) {
  // All four old places are blanked before any marker is drawn. With A at 5 and B at 6, a shift
  // down puts A on row 6, and erasing B afterwards would wipe it.
  for (int16_t* row : {&m.a, &m.b, &m.z, &m.d}) EraseRowMarker(console, tables, *row);
  // The new positions are stored before drawing because DrawRowMarker computes each label as
  // markers.z minus the row.
  m.a = to.a;
  m.b = to.b;
  m.z = to.z;
  m.d = to.d;
  DrawRowMarker(console, tables, m, 'Z', m.z);
  DrawRowMarker(console, tables, m, 'A', m.a);
  DrawRowMarker(console, tables, m, 'B', m.b);
  DrawRowMarker(console, tables, m, 'D', m.d);
}

void PutColumnMarkers(Console& console, const SharedTables& tables, GuideMarkers& m, const GuideMarkers& to) {
  // The letter matters when erasing: R's label sits one row higher than L's, which has an extra
  // tick above it.
  EraseColumnMarker(console, tables, 'L', m.l);
  EraseColumnMarker(console, tables, 'R', m.r);
  m.l = to.l;
  m.r = to.r;
  DrawColumnMarker(console, tables, m, 'L', m.l);
  DrawColumnMarker(console, tables, m, 'R', m.r);
}

}  // namespace

bool RowAxis(Direction direction) { return direction == Direction::kUp || direction == Direction::kDown; }

// Works on a copy and checks no bounds, so callers ask ShiftAllowed first. L 10 and R 17 shifted
// right become 11 and 18, still 7 apart.
GuideMarkers MarkersAfterShift(GuideMarkers m, Direction direction) {
  const int step = direction == Direction::kDown || direction == Direction::kRight ? 1 : -1;
  const auto move = [step](int16_t& position) { position = static_cast<int16_t>(position + step); };
  if (RowAxis(direction)) {
    for (int16_t* row : {&m.a, &m.b, &m.z, &m.d}) move(*row);
  } else {
    move(m.l);
    move(m.r);
  }
  return m;
}

void PutAxisMarkers(Console& console, const SharedTables& tables, GuideMarkers& markers, const GuideMarkers& to,
                    Direction axis) {
  // Only this axis is read from `to`, so undoing a row shift leaves later moves of L and R alone.
  if (RowAxis(axis))
    PutRowMarkers(console, tables, markers, to);
  else
    PutColumnMarkers(console, tables, markers, to);
}

bool ShiftAllowed(const SharedTables& tables, const GuideMarkers& markers, Direction direction) {
  const WindowRect& grid = tables.zoneTable[zone::kEditGrid];
  switch (direction) {
    // D is the lowest row marker while the order holds, so testing it covers A, B and Z. At D ==
    // bottom the shift is refused.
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
  // The new positions are a separate copy, leaving `markers` with the old ones for erasing.
  PutAxisMarkers(console, tables, markers, MarkersAfterShift(markers, direction), direction);
  ShowMouse(console);
}

}  // namespace tessalum
