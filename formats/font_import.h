// What import keeps of a font read at its full size, and what it says about the rest. Each
// character of the set with a glyph goes to the top left of its 14 x 16 image. Import says, in one
// line each: the characters code page 437 cannot show, left out (or, strictly, the reason to write
// nothing); the glyphs that lost visible cells to the cut, with the cells lost, naming those that lost
// every one and so are left out; the characters with no place among the 78 that draw something; the
// render options that draw the imported font as the font draws itself, where render's defaults do
// not, or the characters no options draw so (formats/drawing_options.h); a right-to-left print
// direction. A glyph that shows nothing but takes columns, or the spacing around it, is kept stored
// with no visible cell. Cutting blank margin cells is not worth a word, nor is an empty glyph of
// a font without spacing (the font lacks that character).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "formats/any_font.h"
#include "formats/imported_font.h"

namespace tessalum {

struct FontImport {
  ImportedFont kept;
  std::vector<std::string> notes;  // the lines import warns with, in order
  std::string refusal;             // not empty: nothing is to be written, and why
  // Those of the notes that tell how render draws the font file made (its options, its direction),
  // not what was lost: no concern of a writer that keeps them itself.
  std::vector<std::string> renderNotes;
};

// full: the font as read, at its full size, with its own letter spacing and space and the
// characters it left out and why; strict: a character of the set left out is a reason to refuse.
FontImport ImportFont(const GlyphFont& full, bool strict);

// The one way import and export take the characters of a font of another format than a font
// file's (FIGlet, TOIlet, TheDraw-style): ImportFont over its glyphs, the letter spacing its own
// only in a TheDraw-style font.
FontImport ImportForeignFont(const ReadFont& font, bool strict);

}  // namespace tessalum
