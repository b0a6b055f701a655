// A font as the readers of other font formats give it: its glyphs, each of at most 14 rows of 16
// cells, and for each glyph that was larger in the file the size it had there, for the warning that
// it was cut. A glyph is collected cell by cell wherever the file puts them; the cells beyond the
// image are counted in its size but not kept.
#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "formats/glyph_font.h"

namespace tessalum {

// A glyph's size in rows and columns.
struct GlyphSize {
  int rows = 0;
  int columns = 0;
  bool operator==(const GlyphSize&) const = default;
};

struct ImportedFont {
  GlyphFont font;
  std::map<char32_t, GlyphSize> cutFrom;
};

// The attribute a cell from a format without colours gets: light grey on black, as the editor paints.
inline constexpr uint8_t kPlainAttribute = 0x07;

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
  std::array<uint16_t, kGridCells> cells_{};
  GlyphSize size_;
  bool visible_ = false;
};

// Makes the builder's glyph the one of character in font (replacing an earlier one): a glyph with no
// visible cell leaves the character missing.
void KeepGlyph(ImportedFont& font, char32_t character, const GlyphBuilder& builder);

}  // namespace tessalum
