// The six guide markers of the edit grid: row markers A, B, Z, D and column markers L and R, each a
// screen row or column. Invariant (with top, left, bottom, right those of hot zone 2):
// top <= A < B < Z < D <= bottom and left <= L < R <= right. Row labels count from Z, column labels
// from L.
#pragma once

#include <cstdint>

#include "editor/direction.h"
#include "common/shared_tables.h"

namespace tessalum {

struct GuideMarkers {
  int16_t a = 0;
  int16_t b = 0;
  int16_t z = 0;
  int16_t d = 0;
  int16_t l = 0;
  int16_t r = 0;
  bool operator==(const GuideMarkers&) const = default;
};

// A = top + 1, B = top + 4, Z = top + 10, D = top + 12, L = left + 4, R = left + 11 of hot zone 2.
GuideMarkers StartGuideMarkers(const SharedTables& tables);

bool IsRowMarker(char letter);     // A, B, Z or D
bool IsColumnMarker(char letter);  // L or R

// The stored position of a marker letter (upper case: A, B, Z, D, L, R), or nullptr for any other.
int16_t* MarkerPosition(GuideMarkers& markers, char letter);
const int16_t* MarkerPosition(const GuideMarkers& markers, char letter);

// Whether the positions keep the invariant above.
bool MarkersInOrder(const SharedTables& tables, const GuideMarkers& markers);

// Whether moving the marker one step in the direction keeps the invariant: a row marker moves only
// up or down, a column marker only left or right, and never onto or past a neighbour or off the grid.
bool MarkerMoveAllowed(const SharedTables& tables, const GuideMarkers& markers, char letter,
                       Direction direction);

}  // namespace tessalum
