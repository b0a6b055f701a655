// Rectangle scrolls in screen memory. Rows are copied bottom row first when moving down and cells
// rightmost first when moving right, so source and destination may overlap without a scratch
// buffer. A count beyond the rectangle's height or width is taken as the whole rectangle, so no
// cell outside it is ever written.
#include "console/region_scroll.h"

#include <algorithm>

#include "console/screen_cells.h"
#include "console/screen_geometry.h"

namespace tessalum {

namespace {

constexpr uint8_t kActivePage = 255;

// The rectangle resolved to addresses on its page.
struct Region {
  // A reference, so the const methods below can still write to screen memory, and a Region must
  // not outlive the Console it was resolved for.
  Console& console;
  uint32_t pageStart;
  uint8_t stride;
  int16_t top, left, bottom, right;
  uint8_t height, width, count;

  uint32_t Cell(int row, int column) const {
    return pageStart + CellOffset(stride, static_cast<int16_t>(row), static_cast<int16_t>(column));
  }
  void CopyRow(int fromRow, int fromColumn, int toRow, int toColumn, uint8_t cells, CopyDirection way) const {
    CopyCells(console, Cell(fromRow, fromColumn), Cell(toRow, toColumn), cells, way);
  }
  // Blank characters, attributes kept.
  void BlankRun(int row, int column, uint8_t cells) const {
    const uint32_t address = Cell(row, column);
    // Cells are two bytes apart, character first, so each store skips the attribute, which stays
    // as it was before the scroll.
    for (uint8_t i = 0; i < cells; ++i) PutChar(console, address + i * 2u, 32);
  }
};

// Only the low 8 bits of count matter, capped at the height when vertical, else at the width: on 6
// rows, -1 reads as 255 and becomes 6, while 256 reads as 0 and the scroll does nothing.
Region Resolve(Console& console, int16_t top, int16_t left, int16_t bottom, int16_t right,
               int16_t count, int16_t page, bool vertical) {
  // GetCell checks for a retrace port before it resolves the address, so detection has to run here
  // for the very first access to wait too.
  EnsureVideo(console);
  const uint8_t pageNumber = static_cast<uint8_t>(page & 0xFF);
  // A page of -1 also has 255 in its low 8 bits and so means the active page.
  const uint8_t shownPage = pageNumber == kActivePage ? ActivePage(console) : pageNumber;
  const uint8_t height = static_cast<uint8_t>(bottom - top + 1);
  const uint8_t width = static_cast<uint8_t>(right - left + 1);
  const uint8_t limit = vertical ? height : width;
  const uint8_t moved = std::min(static_cast<uint8_t>(count & 0xFF), limit);
  return {console, PageStart(console, shownPage), ScreenStride(console), top, left, bottom, right,
          height, width, moved};
}

}  // namespace

void ScrollRectUp(Console& console, int16_t top, int16_t left, int16_t bottom, int16_t right,
                  int16_t count, int16_t page) {
  const Region g = Resolve(console, top, left, bottom, right, count, page, true);
  if (g.count == 0) return;
  // Rows 5 to 10 with count 2: rows 5 to 8 take rows 7 to 10, then 9 and 10 are blanked. When
  // count equals the height this loop does not run and every row is blanked.
  for (int row = g.top; row <= g.bottom - g.count; ++row)
    g.CopyRow(row + g.count, g.left, row, g.left, g.width, CopyDirection::kUpwards);
  for (int row = g.bottom - g.count + 1; row <= g.bottom; ++row) g.BlankRun(row, g.left, g.width);
}

void ScrollRectDown(Console& console, int16_t top, int16_t left, int16_t bottom, int16_t right,
                    int16_t count, int16_t page) {
  const Region g = Resolve(console, top, left, bottom, right, count, page, true);
  if (g.count == 0) return;
  // Rows 5 to 10 with count 2: rows 10 down to 7 take rows 8 down to 5, then 6 and 5 are blanked.
  for (int row = g.bottom; row >= g.top + g.count; --row)
    g.CopyRow(row - g.count, g.left, row, g.left, g.width, CopyDirection::kUpwards);
  for (int row = g.top + g.count - 1; row >= g.top; --row) g.BlankRun(row, g.left, g.width);
}

void ScrollRectLeft(Console& console, int16_t top, int16_t left, int16_t bottom, int16_t right,
                    int16_t count, int16_t page) {
  const Region g = Resolve(console, top, left, bottom, right, count, page, false);
  if (g.count == 0) return;
  const uint8_t kept = static_cast<uint8_t>(g.width - g.count);
  for (int row = g.top; row <= g.bottom; ++row) {
    // Columns 10 to 19 with count 3: kept is 7, columns 13 to 19 land on 10 to 16, and 17 to 19
    // are blanked.
    g.CopyRow(row, g.left + g.count, row, g.left, kept, CopyDirection::kUpwards);
    g.BlankRun(row, g.right - g.count + 1, g.count);
  }
}

void ScrollRectRight(Console& console, int16_t top, int16_t left, int16_t bottom, int16_t right,
                     int16_t count, int16_t page) {
  const Region g = Resolve(console, top, left, bottom, right, count, page, false);
  if (g.count == 0) return;
  const uint8_t kept = static_cast<uint8_t>(g.width - g.count);
  for (int row = g.top; row <= g.bottom; ++row) {
    // Walking from the last cell matters within a row: copied upwards, a cell would be overwritten
    // before it was read. Blanking comes after the copy because it clears source columns.
    g.CopyRow(row, g.left, row, g.left + g.count, kept, CopyDirection::kDownwards);
    g.BlankRun(row, g.left, g.count);
  }
}

}  // namespace tessalum
