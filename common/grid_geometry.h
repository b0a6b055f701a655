// The edit grid: 14 rows of 16 cells at rows 5-18, columns 6-21 of the screen (hot zone 2). The
// drawing lives in these screen cells; every character image of a font, every step of the grid's
// history and every glyph a font file holds is this many cells, row by row.
#pragma once

namespace tessalum {

inline constexpr int kGridRows = 14;
inline constexpr int kGridColumns = 16;
inline constexpr int kGridCells = kGridRows * kGridColumns;
// The grid's top left cell on the screen (1-based).
inline constexpr int kGridTop = 5;
inline constexpr int kGridLeft = 6;

}  // namespace tessalum
