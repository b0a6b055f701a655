// Start positions of the guide markers, their lookup by letter and the order they must keep.
#include "editor/guide_markers.h"

namespace tessalum {

namespace {

int16_t Offset(int16_t base, int step) { return static_cast<int16_t>(base + step); }

// Row markers move up or down, column markers left or right; other letters not at all.
bool DirectionFits(char letter, Direction direction) {
  const bool vertical = direction == Direction::kUp || direction == Direction::kDown;
  if (IsRowMarker(letter)) return vertical;
  if (IsColumnMarker(letter)) return !vertical;
  return false;
}

}  // namespace

GuideMarkers StartGuideMarkers(const SharedTables& tables) {
  const WindowRect& grid = tables.zoneTable[zone::kEditGrid];
  GuideMarkers markers;
  markers.a = Offset(grid.top, 1);
  markers.b = Offset(grid.top, 4);
  markers.z = Offset(grid.top, 10);
  markers.d = Offset(grid.top, 12);
  markers.l = Offset(grid.left, 4);
  markers.r = Offset(grid.left, 11);
  return markers;
}

bool IsRowMarker(char letter) { return letter == 'A' || letter == 'B' || letter == 'Z' || letter == 'D'; }

bool IsColumnMarker(char letter) { return letter == 'L' || letter == 'R'; }

const int16_t* MarkerPosition(const GuideMarkers& markers, char letter) {
  switch (letter) {
    case 'A': return &markers.a;
    case 'B': return &markers.b;
    case 'Z': return &markers.z;
    case 'D': return &markers.d;
    case 'L': return &markers.l;
    case 'R': return &markers.r;
    default: return nullptr;
  }
}

int16_t* MarkerPosition(GuideMarkers& markers, char letter) {
  // The markers are not const here, so dropping the const of the shared lookup is sound.
  return const_cast<int16_t*>(MarkerPosition(static_cast<const GuideMarkers&>(markers), letter));
}

bool MarkersInOrder(const SharedTables& tables, const GuideMarkers& m) {
  const WindowRect& grid = tables.zoneTable[zone::kEditGrid];
  const bool rows = grid.top <= m.a && m.a < m.b && m.b < m.z && m.z < m.d && m.d <= grid.bottom;
  const bool columns = grid.left <= m.l && m.l < m.r && m.r <= grid.right;
  return rows && columns;
}

bool MarkerMoveAllowed(const SharedTables& tables, const GuideMarkers& markers, char letter,
                       Direction direction) {
  if (!DirectionFits(letter, direction)) return false;
  GuideMarkers moved = markers;
  int16_t& p = *MarkerPosition(moved, letter);
  const bool backwards = direction == Direction::kUp || direction == Direction::kLeft;
  p = static_cast<int16_t>(p + (backwards ? -1 : 1));
  return MarkersInOrder(tables, moved);
}

}  // namespace tessalum
