// The glyph sets of the font conversions.
#include "cli/glyph_set.h"

#include <algorithm>

namespace tessalum {

// Holds the 78 characters as a fixed array of optional glyphs and converts it from and to a store.
// A glyph of another format is gathered in a GlyphBuilder by Put and Reach, then KeepGlyph files
// it under its index together with its full size if it was cut. CutGlyphSet and StoreOfGlyphs link
// the array with the store's images.
int GlyphSet::Count() const {
  return static_cast<int>(std::count_if(glyphs.begin(), glyphs.end(), [](const auto& g) { return g.has_value(); }));
}

// The size grows for every cell, blank or outside the image, because Cut and the noted size need
// the glyph's full extent. Only a cell inside the image is kept and can make the glyph visible.
// Rows and columns count from 0.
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

// Both entries are written each time, so nothing of an earlier glyph remains. A glyph of 20 rows
// by 10 columns is kept as 14 by 10 with 20 by 10 noted; one visible only beyond the image is
// missing and has no size noted.
void KeepGlyph(ImportedFont& font, int index, const GlyphBuilder& builder) {
  const auto slot = static_cast<std::size_t>(index - 1);
  font.glyphs[index] = builder.Visible() ? std::optional<Glyph>(builder.Kept()) : std::nullopt;
  font.cutFrom[slot] = builder.Visible() && builder.Cut() ? std::optional<GlyphSize>(builder.Size()) : std::nullopt;
}

GlyphSet CutGlyphSet(const FontStore& store) {
  GlyphSet set;
  const Span rows = FontRows(store);
  for (int index = 1; index <= kCharacterCount; ++index) {
    std::optional<Glyph> glyph = CutGlyph(store, index, rows);
    // Width 0 means stored but without a visible cell, which this set treats as missing.
    if (glyph && glyph->width > 0) set[index] = std::move(glyph);
  }
  return set;
}

FontStore StoreOfGlyphs(const GlyphSet& glyphs) {
  FontStore store;
  store.images.fill(kBlankCell);
  for (int index = 1; index <= kCharacterCount; ++index) {
    const std::optional<Glyph>& glyph = glyphs[index];
    if (!glyph) continue;
    store.Flag(index) = -1;
    const std::span<uint16_t> image = store.Image(index);
    for (int row = 0; row < std::min(glyph->height, kImageRows); ++row)
      for (int column = 0; column < std::min(glyph->width, kImageColumns); ++column)
        image[static_cast<std::size_t>(row * kImageColumns + column)] = glyph->At(row, column);
  }
  return store;
}

std::string CharacterLabel(int index) {
  // Checked first because the index is used to read the character set.
  if (!FontStore::ValidIndex(index)) return "?";
  return std::string("'") + kCharacterSet[static_cast<std::size_t>(index - 1)] + "'";
}

}  // namespace tessalum
