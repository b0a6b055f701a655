// The line between two cells, stepped along its longer axis with an integer error term.
#include "editor/stroke_line.h"

#include <cstdlib>

namespace tessalum {

std::vector<CellPosition> CellsBetween(CellPosition from, CellPosition to) {
  const int dr = to.row - from.row, dc = to.column - from.column;
  const int rows = std::abs(dr), columns = std::abs(dc);
  const int steps = rows > columns ? rows : columns;
  std::vector<CellPosition> cells;
  if (steps < 2) return cells;
  cells.reserve(static_cast<std::size_t>(steps - 1));
  // Cell k of the line is from + k * (dr, dc) / steps, each coordinate rounded to the nearest cell
  // (halves away from from): one cell per step of the longer axis, each a neighbour of the last.
  const auto along = [steps](int start, int delta, int k) {
    const int scaled = 2 * delta * k;
    const int rounded = scaled >= 0 ? (scaled + steps) / (2 * steps) : -((-scaled + steps) / (2 * steps));
    return static_cast<int16_t>(start + rounded);
  };
  for (int k = 1; k < steps; ++k) cells.push_back({along(from.row, dr, k), along(from.column, dc, k)});
  return cells;
}

}  // namespace tessalum
