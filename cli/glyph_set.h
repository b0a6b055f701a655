// The 78 glyphs of a font as the conversions to and from other font formats see them: for each
// character of the character set a glyph or nothing. Going out, each stored glyph is cut as render
// cuts it (its own columns, the font's common rows, so all share a height and a baseline), and a
// glyph without a visible cell counts as missing. Coming in, each glyph holds at most 14 rows of 16
// cells and is placed at the top left of its image; the size it had in the file is kept when it
// was larger, for the warning that it was cut.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "cli/glyph_cut.h"
#include "font/font_store.h"

namespace tessalum {

struct GlyphSet {
  std::array<std::optional<Glyph>, kCharacterCount> glyphs{};

  // Character index 1-78.
  std::optional<Glyph>& operator[](int index) { return glyphs[static_cast<std::size_t>(index - 1)]; }
  const std::optional<Glyph>& operator[](int index) const { return glyphs[static_cast<std::size_t>(index - 1)]; }
  int Count() const;
};

// A glyph's size in rows and columns.
struct GlyphSize {
  int rows = 0;
  int columns = 0;
  bool operator==(const GlyphSize&) const = default;
};

// A font read from another format.
struct ImportedFont {
  GlyphSet glyphs;
  // For each character whose glyph was cut to 14 x 16, the size it had in the file.
  std::array<std::optional<GlyphSize>, kCharacterCount> cutFrom{};
};

// The attribute a cell from a format without colours gets: light grey on black, as the editor paints.
inline constexpr uint8_t kPlainAttribute = 0x07;

// Collects one glyph of another format cell by cell, anywhere; keeps the cells within the image.
class GlyphBuilder {
 public:
  GlyphBuilder() { cells_.fill(kBlankCell); }
  void Put(int row, int column, uint16_t cell);
  // The glyph is at least rows high and columns wide, cells or not.
  void Reach(int rows, int columns);
  GlyphSize Size() const { return size_; }
  bool Cut() const { return size_.rows > kImageRows || size_.columns > kImageColumns; }
  // Some kept cell shows something.
  bool Visible() const { return visible_; }
  // The kept cells, at most kImageRows x kImageColumns.
  Glyph Kept() const;

 private:
  std::array<uint16_t, kCellsPerImage> cells_{};
  GlyphSize size_;
  bool visible_ = false;
};

// Makes the builder's glyph the one of character index 1-78 in font (replacing an earlier one): a
// glyph with no visible cell leaves the character missing.
void KeepGlyph(ImportedFont& font, int index, const GlyphBuilder& builder);

// The stored glyphs of store cut as render cuts them; glyphs without a visible cell left out.
GlyphSet CutGlyphSet(const FontStore& store);

// A store holding each glyph at the top left of its image, every other cell blank; a glyph over
// 14 x 16 is cut to that.
FontStore StoreOfGlyphs(const GlyphSet& glyphs);

// "'A'" for character index 1-78, for messages.
std::string CharacterLabel(int index);

}  // namespace tessalum
