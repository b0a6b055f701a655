// Fonts of glyphs: cut from a store, put back into one, searched and measured.
#include "formats/glyph_font.h"

#include <algorithm>

#include "platform/text/utf8.h"

namespace tessalum {

// The pointer is into the map, so it holds only while this font keeps that entry.
const Glyph* GlyphFont::Find(char32_t character) const {
  const auto found = glyphs.find(character);
  return found == glyphs.end() ? nullptr : &found->second;
}

bool GlyphFont::AnyVisible() const {
  return std::any_of(glyphs.begin(), glyphs.end(), [](const auto& entry) { return ShowsSomething(entry.second); });
}

int GlyphFont::Narrowest() const {
  int narrowest = 0;
  // 0 stands for "none yet": widths 5, 3, 7 give 5, then 3, then 3. Blank glyphs are passed over,
  // or a stored one of width 0 would upset the result.
  for (const auto& [character, glyph] : glyphs)
    if (ShowsSomething(glyph)) narrowest = narrowest == 0 ? glyph.width : std::min(narrowest, glyph.width);
  return narrowest;
}

GlyphFont CutLcfFont(const FontStore& store) {
  GlyphFont font;
  // Measured once over the whole store and handed to every cut, which is what gives the glyphs one
  // height and baseline.
  const Span rows = FontRows(store);
  font.height = rows.Length();
  for (int index = 1; index <= kCharacterCount; ++index)
    if (std::optional<Glyph> glyph = CutGlyph(store, index, rows))
      font.glyphs.emplace(static_cast<char32_t>(kCharacterSet[static_cast<std::size_t>(index - 1)]), std::move(*glyph));
  return font;
}

GlyphFont FixedWidthLcfFont(const FontStore& store, std::optional<int> columns) {
  GlyphFont font;
  Span used{kImageColumns, -1};
  // A first pass over all glyphs, since the common left edge and width must be known before any is
  // cut. Blank images are skipped, as their empty span would move the left edge to 0.
  for (int index = 1; index <= kCharacterCount; ++index)
    if (const Span own = GlyphColumns(store.Image(index)); store.Stored(index) && !own.Empty())
      used = {std::min(used.first, own.first), std::max(used.last, own.last)};
  const Span rows = FontRows(store);
  font.height = rows.Length();
  const int width = columns.value_or(used.Length());
  for (int index = 1; index <= kCharacterCount; ++index) {
    if (!store.Stored(index)) continue;
    const std::span<const uint16_t> image = store.Image(index);
    Glyph glyph;
    glyph.height = font.height;
    glyph.width = width;
    // With used columns 2 to 11 the width is 10; if 16 are asked for, columns 2 to 17 are taken,
    // and 16 and 17 become blanks. Without that test the index would run on into the next row.
    for (int row = rows.first; row <= rows.last; ++row)
      for (int column = used.first; column < used.first + glyph.width; ++column)
        glyph.cells.push_back(column < kImageColumns ? image[static_cast<std::size_t>(row * kImageColumns + column)] : kBlankCell);
    font.glyphs.emplace(static_cast<char32_t>(kCharacterSet[static_cast<std::size_t>(index - 1)]), std::move(glyph));
  }
  return font;
}

GlyphFont FixedWidthFont(GlyphFont font, std::optional<int> columns) {
  int widest = 0;
  for (const auto& [character, glyph] : font.glyphs)
    if (ShowsSomething(glyph)) widest = std::max(widest, glyph.width);
  const int width = columns.value_or(widest);
  for (auto& [character, glyph] : font.glyphs) {
    // Blank glyphs keep the width they came with and had no say in the widest.
    if (!ShowsSomething(glyph)) continue;
    Glyph fixed;
    fixed.width = width;
    fixed.height = glyph.height;
    // At gives a blank past the glyph's own width, so a glyph 4 wide made 7 gains three blank
    // columns, and one made narrower loses its right columns.
    for (int row = 0; row < glyph.height; ++row)
      for (int column = 0; column < width; ++column) fixed.cells.push_back(glyph.At(row, column));
    glyph = std::move(fixed);
  }
  return font;
}

FontStore StoreOfGlyphs(const GlyphFont& font) {
  FontStore store;
  // Cells that no glyph covers, and the images of characters the font lacks, keep this blank.
  store.images.fill(kBlankCell);
  for (const auto& [character, glyph] : font.glyphs) {
    const std::optional<int> index = CharacterIndexOf(character);
    if (!index) continue;
    // Set for a glyph with no visible cell too, so the character is still marked in the store.
    store.Flag(*index) = -1;
    const std::span<uint16_t> image = store.Image(*index);
    // Both limits are needed: a 20 x 24 glyph keeps its top left 14 x 16, where a column past the
    // image's edge would land in the next row.
    for (int row = 0; row < std::min(glyph.height, kImageRows); ++row)
      for (int column = 0; column < std::min(glyph.width, kImageColumns); ++column)
        image[static_cast<std::size_t>(row * kImageColumns + column)] = glyph.At(row, column);
  }
  return store;
}

}  // namespace tessalum
