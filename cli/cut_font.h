// A font's stored glyphs cut once for printing: each to its own columns and all to the font's rows,
// so that they share a baseline, and the width a space takes by default (that of the narrowest
// stored glyph with a visible cell; 0 when no glyph has one).
#pragma once

#include <array>
#include <optional>

#include "cli/glyph_cut.h"
#include "font/font_store.h"

namespace tessalum {

struct CutFont {
  Span rows;
  std::array<std::optional<Glyph>, kCharacterCount> glyphs;  // character index k at k - 1
  int narrowest = 0;

  // The glyph of character index 1-78; nothing for an empty slot or another index.
  const Glyph* Find(int index) const {
    if (!FontStore::ValidIndex(index)) return nullptr;
    const std::optional<Glyph>& glyph = glyphs[static_cast<std::size_t>(index - 1)];
    return glyph ? &*glyph : nullptr;
  }
};

CutFont CutWholeFont(const FontStore& store);

}  // namespace tessalum
