// Placing the glyphs of a preview text line by line into a block of cells.
#include "preview/preview_layout.h"

#include <algorithm>
#include <cstddef>

namespace tessalum {

namespace {

struct Pen {
  int row = 0;     // the top row of the line of glyphs being filled
  int column = 0;  // the first free column of that line
  bool lineEmpty = true;
};

void Put(CellBlock& block, const Glyph& glyph, int top, int left) {
  for (int row = 0; row < glyph.height; ++row) {
    const int y = top + row;
    if (y < 0 || y >= block.rows) continue;
    for (int column = 0; column < glyph.width; ++column) {
      const int x = left + column;
      if (x < 0 || x >= block.columns) continue;
      block.cells[static_cast<std::size_t>(y) * static_cast<std::size_t>(block.columns) +
                  static_cast<std::size_t>(x)] = glyph.At(row, column);
    }
  }
}

// The left column of the next item of that width, after a line break when it would cross the edge.
int Advance(Pen& pen, int width, int spacing, int lineHeight, int columns) {
  const int gap = pen.lineEmpty ? 0 : spacing;
  if (!pen.lineEmpty && pen.column + gap + width > columns) {
    pen.row += std::max(lineHeight, 1);
    pen.column = 0;
    pen.lineEmpty = true;
    return Advance(pen, width, spacing, lineHeight, columns);
  }
  const int left = pen.column + gap;
  pen.column = left + width;
  pen.lineEmpty = false;
  return left;
}

}  // namespace

CellBlock LayOutPreview(const GlyphFont& font, std::string_view text, int rows, int columns) {
  CellBlock block{std::max(rows, 0), std::max(columns, 0), {}};
  block.cells.assign(static_cast<std::size_t>(block.rows) * static_cast<std::size_t>(block.columns), kBlankCell);
  const int spacing = font.letterSpacing.value_or(1);
  const int spaceWidth = font.spaceWidth.value_or(font.Narrowest());
  Pen pen;
  for (const char byte : text) {
    if (pen.row >= block.rows) break;
    const Glyph* glyph = byte == ' ' ? nullptr : font.Find(static_cast<char32_t>(static_cast<uint8_t>(byte)));
    const int left = Advance(pen, glyph ? glyph->width : spaceWidth, spacing, font.height, block.columns);
    if (glyph) Put(block, *glyph, pen.row, left);
  }
  return block;
}

}  // namespace tessalum
