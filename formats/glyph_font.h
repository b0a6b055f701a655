// A font's glyphs as the command-line tools use them, keyed by the character each one draws: what
// render lays out, info describes, export writes and import reads. A glyph is a rectangle of cells
// of any size; the font's height is the rows a line of its glyphs takes. An LCF font holds at most
// the 78 characters of the character set, each stored glyph cut to its own columns and to the
// font's common rows, so that all share a height and a baseline; a stored glyph without a visible
// cell is kept with width 0. A font of another format may hold any character, and may bring its own
// letter spacing, space width and name; an LCF font has none of them, and render's defaults apply.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "font/font_store.h"
#include "formats/character_names.h"
#include "formats/figlet_layout.h"
#include "formats/glyph_cut.h"
#include "formats/left_out_character.h"

namespace tessalum {

// The most cells the glyphs of a font read from a file may take together (32 MiB), so that no
// header's numbers make a reader build more than a real font needs.
inline constexpr uint64_t kMostFontCells = 1u << 24;

struct GlyphFont {
  std::map<char32_t, Glyph> glyphs;
  int height = 0;
  std::optional<int> letterSpacing;  // blank columns between two letters, when the font says
  std::optional<int> spaceWidth;     // the width of the font's own space, when it has one
  bool rightToLeft = false;          // printed right to left (a FIGlet font's print direction 1)
  // Characters the file defines that the font cannot show, each with where and why.
  std::map<char32_t, LeftOutCharacter> leftOut;
  // Characters of the file that code page 437 cannot show, drawn with their look-alikes.
  std::set<char32_t> approximated;
  std::string name;  // the name the font gives itself, when its format has one
  // A FIGlet or TOIlet font's layout, from its header, and the cells of each glyph (indexes into
  // its cells) that are hardblanks: blank when drawn, but kept apart from other glyphs' cells.
  std::optional<FigletLayout> figletLayout;
  std::map<char32_t, std::vector<uint32_t>> hardblanks;
  // Read as Latin-1, not being UTF-8: the line of its first byte that is not UTF-8.
  std::optional<long long> latin1Line;

  // The glyph of character; nothing when the font lacks it.
  const Glyph* Find(char32_t character) const;
  // Some glyph shows something.
  bool AnyVisible() const;
  // The width of the narrowest glyph that shows something (a space's default width); 0 for none.
  int Narrowest() const;
};

// The stored glyphs of store cut as render prints them.
GlyphFont CutLcfFont(const FontStore& store);

// The stored glyphs of store, each cut to the font's rows and to columns wide from the leftmost
// column any stored glyph uses (nothing: to the rightmost any uses), so that each keeps its place
// in a cell of one width for all, a stored glyph without a visible cell too.
GlyphFont FixedWidthLcfFont(const FontStore& store, std::optional<int> columns);

// The glyphs of font that show something, each made columns wide (nothing: as wide as the widest),
// cut or widened with blanks at its right.
GlyphFont FixedWidthFont(GlyphFont font, std::optional<int> columns);

// A store holding the glyph of each of the 78 characters at the top left of its image, every other
// cell blank; a glyph over 14 x 16 is cut to that, and other characters are left out.
FontStore StoreOfGlyphs(const GlyphFont& font);

}  // namespace tessalum
