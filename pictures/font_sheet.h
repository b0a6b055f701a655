// The specimen sheet of a font: at the top the font's name and its file, then every stored glyph in
// the order given, in rows of as many glyphs as fit the width (two blank columns apart, a row always
// holding at least one), each glyph labelled with its character on the row under it, centred under
// the glyph, and a blank row between two rows of glyphs. Glyphs keep their own cells and colours;
// a glyph without a visible cell takes one blank column, so its label still shows.
#pragma once

#include <span>
#include <string>

#include "formats/glyph_cut.h"

namespace tessalum {

struct SheetEntry {
  char32_t character = 0;
  const Glyph* glyph = nullptr;  // cut to the font's rows
};

struct SheetHeading {
  std::string name;  // as UTF-8
  std::string file;  // as UTF-8
};

inline constexpr int kSheetGap = 2;
inline constexpr uint8_t kSheetNameAttribute = 0x0F;   // bright white
inline constexpr uint8_t kSheetFileAttribute = 0x07;   // grey
inline constexpr uint8_t kSheetLabelAttribute = 0x0E;  // yellow, as stored letters show in the editor

// glyphRows is the rows every glyph has; width the columns a row of glyphs may take (at least 1).
Glyph SheetPicture(std::span<const SheetEntry> entries, int glyphRows, const SheetHeading& heading, int width);

}  // namespace tessalum
