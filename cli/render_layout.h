// Laying a text out in a font's glyphs: the lines of glyphs render prints, each a row of items (a
// glyph or a space) that stand side by side with the spacing between every two neighbours. A newline
// starts a new line of glyphs (one that ends the text adds none), a TAB is a space. With a width
// limit the words of a line are wrapped onto further lines so that none is wider than the limit; the
// spaces at a break are dropped; a word wider than the limit is broken between its glyphs, and a
// single glyph wider than it stands alone. A character the font lacks stops the layout, or is left
// out when missing characters are skipped. A font printed right to left has each line of glyphs
// reversed once it is wrapped.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "formats/glyph_font.h"

namespace tessalum {

struct LineItem {
  const Glyph* glyph = nullptr;  // nothing for a space
  int width = 0;
  const Glyph* spaceGlyph = nullptr;  // what a space shows: the font's space glyph, or blanks
};
using GlyphLine = std::vector<LineItem>;

struct LayoutSettings {
  int spacing = 1;
  int spaceWidth = 0;
  const Glyph* spaceGlyph = nullptr;  // a space shows it, when it is spaceWidth wide
  std::optional<int> widthLimit;
  bool skipMissing = false;
};

struct MissingCharacter {
  char32_t character = 0;
  bool inCharacterSet = false;  // a character a font may hold, but this one does not store it
};

struct TextLayout {
  std::vector<GlyphLine> lines;
  std::optional<MissingCharacter> missing;  // the first character the font lacks, when not skipped
};

TextLayout LayOutText(const GlyphFont& font, std::u32string_view text, const LayoutSettings& settings);

// Each line's items in the opposite order, for a font printed right to left; with a width limit,
// each line is then moved against it by a leading space (as figlet justifies such a font), unless it
// is already closer to it than the spacing the space would bring.
void ReverseLines(std::vector<GlyphLine>& lines, int spacing, std::optional<int> widthLimit);

// The columns a line of glyphs takes.
int64_t LineWidth(const GlyphLine& line, int spacing);

}  // namespace tessalum
