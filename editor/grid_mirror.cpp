// Mirroring the grid: its cells are read as one rectangle, put back in mirrored order with their
// glyphs turned, and written as one rectangle.
#include "editor/grid_mirror.h"

#include <algorithm>
#include <cstddef>

#include "common/blank_cell.h"
#include "console/mouse.h"
#include "console/rect_save.h"

namespace tessalum {

namespace {

// A snapshot held row by row: the cell at (row, column), counted from the grid's own corner, is at
// row * columns + column.
struct GridCells {
  int rows = 0;
  int columns = 0;
  RectBuffer cells;
};

// Both edges belong to the grid, hence the + 1: top 3 and bottom 5 give 3 rows.
GridCells ReadGrid(Console& console, const WindowRect& g) {
  GridCells grid{g.bottom - g.top + 1, g.right - g.left + 1, NewRectBuffer(g.top, g.left, g.bottom, g.right)};
  SaveRect(console, g.top, g.left, g.bottom, g.right, grid.cells);
  return grid;
}

// Only the low byte is looked up; the attribute in the high byte is masked off and put back, so
// 0x07 there stays 0x07.
uint16_t TurnedCell(uint16_t cell, GlyphTurn turn) {
  const uint8_t glyph = TurnGlyph(static_cast<uint8_t>(cell & 0xFF), turn).glyph;
  return static_cast<uint16_t>((cell & 0xFF00) | glyph);
}

}  // namespace

bool GridShowsSomething(Console& console, const SharedTables& tables) {
  const GridCells grid = ReadGrid(console, tables.zoneTable[zone::kEditGrid]);
  return std::any_of(grid.cells.begin(), grid.cells.end(), [](uint16_t cell) { return !CellBlank(cell); });
}

void MirrorDrawing(Console& console, const SharedTables& tables, MirrorAxis axis) {
  const WindowRect& g = tables.zoneTable[zone::kEditGrid];
  const GridCells grid = ReadGrid(console, g);
  const GlyphTurn turn = axis == MirrorAxis::kLeftRight ? GlyphTurn::kFlop : GlyphTurn::kFlip;
  // Mirroring within the snapshot would overwrite cells that their mirror partners have yet to
  // read.
  RectBuffer mirrored(grid.cells.size());
  for (int row = 0; row < grid.rows; ++row) {
    for (int column = 0; column < grid.columns; ++column) {
      // The axis reverses one index only. With 5 columns, left to right, column 1 reads column 3,
      // and column 2 reads itself but still has its glyph turned.
      const int fromRow = axis == MirrorAxis::kUpsideDown ? grid.rows - 1 - row : row;
      const int fromColumn = axis == MirrorAxis::kLeftRight ? grid.columns - 1 - column : column;
      const auto from = static_cast<std::size_t>(fromRow * grid.columns + fromColumn);
      const auto to = static_cast<std::size_t>(row * grid.columns + column);
      if (from < grid.cells.size() && to < mirrored.size()) mirrored[to] = TurnedCell(grid.cells[from], turn);
    }
  }
  HideMouse(console);
  RestoreRect(console, g.top, g.left, g.bottom, g.right, mirrored);
  ShowMouse(console);
}

}  // namespace tessalum
