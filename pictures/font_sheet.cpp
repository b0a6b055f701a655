// Laying a font's glyphs out as a specimen sheet.
#include "pictures/font_sheet.h"

#include <algorithm>
#include <vector>

#include "platform/text/code_page_437.h"
#include "platform/text/utf8.h"

namespace tessalum {

namespace {

// A picture that grows as cells are put into it; blank where nothing was put.
class Canvas {
 public:
  // Rows grow only as far as their last placed cell, so they differ in length until Picture evens
  // them out. Row and column must not be negative.
  void Put(int row, int column, uint16_t cell) {
    if (row >= static_cast<int>(rows_.size())) rows_.resize(static_cast<std::size_t>(row + 1));
    std::vector<uint16_t>& cells = rows_[static_cast<std::size_t>(row)];
    if (column >= static_cast<int>(cells.size())) cells.resize(static_cast<std::size_t>(column + 1), kBlankCell);
    cells[static_cast<std::size_t>(column)] = cell;
  }
  // Only ever lengthens the picture; the added rows hold no cells but still count in its height.
  void Reach(int rows) {
    if (rows > static_cast<int>(rows_.size())) rows_.resize(static_cast<std::size_t>(rows));
  }
  // Works in two passes: the first finds the widest row, not counting blanks at its end, and the
  // second pads or cuts each row to that width, so that the cells form a full rectangle. Blank
  // rows are kept.
  Glyph Picture() const {
    Glyph picture;
    picture.height = static_cast<int>(rows_.size());
    for (const std::vector<uint16_t>& cells : rows_) {
      int used = static_cast<int>(cells.size());
      while (used > 0 && CellBlank(cells[static_cast<std::size_t>(used - 1)])) --used;
      picture.width = std::max(picture.width, used);
    }
    picture.cells.reserve(static_cast<std::size_t>(picture.width * picture.height));
    // Taken by copy, because the resize must not touch the canvas in a const method.
    for (std::vector<uint16_t> cells : rows_) {
      cells.resize(static_cast<std::size_t>(picture.width), kBlankCell);
      picture.cells.insert(picture.cells.end(), cells.begin(), cells.end());
    }
    return picture;
  }

 private:
  std::vector<std::vector<uint16_t>> rows_;
};

uint8_t CodeOf(char32_t character) {
  // Control characters are caught before the lookup and get the same '?' as characters the code
  // page lacks.
  if (character < 0x20) return '?';
  return UnicodeToCp437(character).value_or('?');
}

// Writes text from column on, no further than width; gives the column after it.
int PutText(Canvas& canvas, int row, int column, std::string_view utf8, uint8_t attribute, int width) {
  std::u32string characters;
  // Text that does not decode is dropped whole, so nothing is drawn and the column comes back
  // unchanged.
  if (DecodeUtf8(utf8, characters)) characters.clear();
  for (char32_t character : characters) {
    if (column >= width) break;
    canvas.Put(row, column++, static_cast<uint16_t>(attribute << 8 | CodeOf(character)));
  }
  return column;
}

// At least 1 even for a null glyph, which keeps a column for the label.
int EntryWidth(const SheetEntry& entry) { return std::max(entry.glyph != nullptr ? entry.glyph->width : 0, 1); }

void PutEntry(Canvas& canvas, int top, int left, int glyphRows, const SheetEntry& entry) {
  if (entry.glyph != nullptr)
    for (int row = 0; row < std::min(glyphRows, entry.glyph->height); ++row)
      for (int column = 0; column < entry.glyph->width; ++column)
        canvas.Put(top + row, left + column, entry.glyph->At(row, column));
  // With an even width the label sits left of the middle: width 5 gives offset 2, width 4 gives
  // offset 1.
  const int labelColumn = left + (EntryWidth(entry) - 1) / 2;
  canvas.Put(top + glyphRows, labelColumn, static_cast<uint16_t>(kSheetLabelAttribute << 8 | CodeOf(entry.character)));
}

}  // namespace

Glyph SheetPicture(std::span<const SheetEntry> entries, int glyphRows, const SheetHeading& heading, int width) {
  Canvas canvas;
  width = std::max(width, 1);
  const int afterName = PutText(canvas, 0, 0, heading.name, kSheetNameAttribute, width);
  PutText(canvas, 0, afterName + kSheetGap, heading.file, kSheetFileAttribute, width);
  const int blockRows = glyphRows + 1;  // the glyphs and their labels
  // Row 0 holds the heading and row 1 stays blank.
  int top = 2;
  int left = 0;
  for (const SheetEntry& entry : entries) {
    const int entryWidth = EntryWidth(entry);
    // The test on left lets a glyph wider than the sheet still be placed, alone on its row. At
    // width 80, glyphs 10 wide start at 0, 12 and so on to 60; the next would end at 82, so it
    // wraps.
    if (left > 0 && left + entryWidth > width) {
      top += blockRows + 1;
      left = 0;
    }
    PutEntry(canvas, top, left, glyphRows, entry);
    left += entryWidth + kSheetGap;
  }
  if (!entries.empty()) canvas.Reach(top + blockRows);
  return canvas.Picture();
}

}  // namespace tessalum
