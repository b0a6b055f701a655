// Collecting the glyphs of a font read from another format.
#include "formats/imported_font.h"

#include <algorithm>

namespace tessalum {

// Gathers one glyph cell by cell on a fixed grid, then files it in an imported font. Put and Reach
// grow the measured size without regard to the grid, so a cell that Put drops still counts in it.
// KeepGlyph stores the cut copy and, when the size exceeded the grid, that size too.
void GlyphBuilder::Put(int row, int column, uint16_t cell) {
  size_.rows = std::max(size_.rows, row + 1);
  size_.columns = std::max(size_.columns, column + 1);
  if (row >= kImageRows || column >= kImageColumns) return;
  cells_[static_cast<std::size_t>(row * kImageColumns + column)] = cell;
  visible_ = visible_ || !CellBlank(cell);
}

void GlyphBuilder::Reach(int rows, int columns) {
  size_.rows = std::max(size_.rows, rows);
  size_.columns = std::max(size_.columns, columns);
}

Glyph GlyphBuilder::Kept() const {
  Glyph glyph;
  glyph.height = std::min(size_.rows, kImageRows);
  glyph.width = std::min(size_.columns, kImageColumns);
  glyph.cells.reserve(static_cast<std::size_t>(glyph.width * glyph.height));
  for (int row = 0; row < glyph.height; ++row)
    for (int column = 0; column < glyph.width; ++column)
      glyph.cells.push_back(cells_[static_cast<std::size_t>(row * kImageColumns + column)]);
  return glyph;
}

void KeepGlyph(ImportedFont& font, char32_t character, const GlyphBuilder& builder) {
  // Both entries go first, so a replacement that shows nothing, or one that fits the grid, leaves
  // no stale glyph or cut size behind.
  font.font.glyphs.erase(character);
  font.cutFrom.erase(character);
  if (!builder.Visible()) return;
  const Glyph& kept = font.font.glyphs.insert_or_assign(character, builder.Kept()).first->second;
  font.font.height = std::max(font.font.height, kept.height);
  if (builder.Cut()) font.cutFrom[character] = builder.Size();
}

}  // namespace tessalum
