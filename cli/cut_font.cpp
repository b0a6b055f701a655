// Cutting every stored glyph of a font to the font's rows.
#include "cli/cut_font.h"

#include <algorithm>

namespace tessalum {

CutFont CutWholeFont(const FontStore& store) {
  CutFont font;
  font.rows = FontRows(store);
  for (int index = 1; index <= kCharacterCount; ++index) {
    std::optional<Glyph> glyph = CutGlyph(store, index, font.rows);
    if (glyph && glyph->width > 0) font.narrowest = font.narrowest == 0 ? glyph->width : std::min(font.narrowest, glyph->width);
    font.glyphs[static_cast<std::size_t>(index - 1)] = std::move(glyph);
  }
  return font;
}

}  // namespace tessalum
