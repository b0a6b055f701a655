// FIGlet fonts (FIGfont version 2) and the 78 glyphs of a font. The file is text: a header line
// "flf2a" + hardblank + height, baseline, longest line, old layout, comment lines and optionally
// print direction, full layout and code-tag count; the comment lines; the FIGcharacters of codes
// 32-126 in order, then 196 214 220 228 246 252 223, then code-tagged ones (a line with the code in
// decimal, 0x hex or 0 octal, then the rows). Each row of a FIGcharacter ends with an endmark, its
// last row with two, and the hardblank stands for a blank that never merges.
//
// Written: full width (old layout -1, full layout 0), baseline = height, so that figlet and toilet
// put the FIGcharacters side by side as written; each cell as the UTF-8 of its code page 437 glyph,
// a blank cell a space (one of code 255 the no-break space U+00A0); every glyph followed by the
// letter gap in hardblanks; the space its own glyph or a row of hardblanks, and the gap; a
// character the font lacks an empty FIGcharacter (endmarks only). Colours are not kept. The
// longest-line field counts bytes, as figlet reads it.
// Read: FIGlet's "flf2a" and TOIlet's "tlf2a" fonts alike, after a leading byte-order mark if there
// is one; LF or CR-LF lines. A font is UTF-8, a hardblank written in UTF-8 one character; a font
// with any byte that is not UTF-8 is Latin-1, as figlet reads it: every byte one character, the
// hardblank too (the line of the first such byte is kept, for a word). Every
// FIGcharacter of a code above 0 becomes the glyph of that character at its full size (the header's
// height, its longest row wide); blanks and hardblanks become blank cells (the hardblanks noted by
// position beside the glyphs, with the header's layout, for render's fitting and smushing), every
// other character the code page 437 code showing it in light grey on black. A character with a cell
// code page 437 cannot show is left out, with the reason. The space's glyph gives the space width,
// the header's print direction the direction, and the letter spacing is 0 (glyphs drawn at full
// width). Every count is checked against the lines the file really has before it is relied on, so
// no header number makes the reader allocate or loop beyond the file's own size.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "formats/figlet_layout.h"
#include "formats/imported_font.h"

namespace tessalum {

inline constexpr std::string_view kFlfSignature = "flf2a";
inline constexpr std::string_view kTlfSignature = "tlf2a";

// How the FIGlet font written is to be drawn: as render draws the font it comes from.
struct FlfDrawing {
  int letterSpacing = 1;
  std::optional<int> spaceWidth;  // nothing: as wide as the narrowest glyph
  const Glyph* space = nullptr;   // the space's own glyph, drawn as it is
  bool rightToLeft = false;       // printed right to left (print direction 1)
  // A FIGlet font's own layout: its glyphs written without a gap, to meet as the layout says (the
  // letter spacing then unused), and the cells of each glyph (sorted indexes) that are hardblanks.
  std::optional<FigletLayout> layout;
  std::map<char32_t, std::vector<uint32_t>> hardblanks;
};

// The FIGlet font of the glyphs of codes 33-126 (one that shows nothing as blanks that wide), each
// as wide as its widest row and followed by the letter gap, the space (its own glyph, or blanks that wide) plus the gap;
// sourceName goes into the comments. Empty on success, bytes then holding the whole file; otherwise
// the problem.
std::string EncodeFlfFont(const GlyphFont& font, std::string_view sourceName, std::string& bytes, FlfDrawing drawing = {});

// The bytes start with "flf2a" or "tlf2a", after a byte-order mark if there is one.
bool HasFigletSignature(std::span<const uint8_t> bytes);

// Every character of a FIGlet or TOIlet font's bytes. Empty on success; otherwise the problem, in
// words that name where it is.
// With approximate, a cell code page 437 cannot show takes its look-alike where the table of
// look-alikes has one (formats/look_alikes.h), and the character is noted as approximated.
std::string DecodeFigletFont(std::span<const uint8_t> bytes, GlyphFont& font, bool approximate = false);

}  // namespace tessalum
