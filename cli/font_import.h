// What import keeps of a font read at its full size, and what it says about the rest. Each
// character of the set with a glyph goes to the top left of its 14 x 16 image. Import says, in one
// line each: the characters code page 437 cannot show, left out (or, strictly, the reason to write
// nothing); the glyphs that lost visible cells to the cut, with the cells lost, naming those that lost
// every one (or never had one) and so are left out; the characters with no place among the 78; the
// font's own letter spacing and space width with the render options that draw them so; a right-to-left
// print direction. Cutting blank margin cells is not worth a word.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "cli/imported_font.h"

namespace tessalum {

struct FontImport {
  ImportedFont kept;
  std::vector<std::string> notes;  // the lines import warns with, in order
  std::string refusal;             // not empty: nothing is to be written, and why
};

// full: the font as read, at its full size; leftOut: the characters it defines that code page 437
// cannot show, each with the reason; strict: such a character of the set is a reason to refuse.
FontImport ImportFont(const GlyphFont& full, const std::map<char32_t, std::string>& leftOut, bool rightToLeft,
                      bool strict);

}  // namespace tessalum
