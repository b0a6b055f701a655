// FIGlet fonts (FIGfont version 2) and the 78 glyphs of a font. The file is text: a header line
// "flf2a" + hardblank + height, baseline, longest line, old layout, comment lines and optionally
// print direction, full layout and code-tag count; the comment lines; the FIGcharacters of codes
// 32-126 in order, then 196 214 220 228 246 252 223, then code-tagged ones (a line with the code in
// decimal, 0x hex or 0 octal, then the rows). Each row of a FIGcharacter ends with an endmark, its
// last row with two, and the hardblank stands for a blank that never merges.
//
// Written: full width (old layout -1, full layout 0), baseline = height; each cell as the UTF-8 of
// its code page 437 glyph, a blank cell a space (one of code 255 the no-break space U+00A0); the space a row of hardblanks as wide as the
// narrowest glyph; a character the font lacks an empty FIGcharacter (endmarks only). Colours are
// not kept. The longest-line field counts bytes, as figlet reads it.
// Read: LF or CR-LF lines, strict UTF-8 in the characters taken (the 78 of the character set), any
// bytes in the others; blanks and hardblanks become blank cells, every other character the code
// page 437 code showing it in light grey on black. Every count is checked against the lines the file
// really has before it is relied on, so no header number makes the reader allocate or loop beyond the
// file's own size.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "cli/imported_font.h"

namespace tessalum {

inline constexpr std::string_view kFlfSignature = "flf2a";

// The FIGlet font of the glyphs of codes 33-126 that show something (as CutLcfFont gives them: one
// height for all); sourceName goes into the comments. Empty on success, bytes then holding the whole
// file; otherwise the problem.
std::string EncodeFlfFont(const GlyphFont& font, std::string_view sourceName, std::string& bytes);

// The characters of the character set in a FIGlet font's bytes. Empty on success; otherwise the
// problem, in words that name where it is.
std::string DecodeFlfFont(std::span<const uint8_t> bytes, ImportedFont& font);

}  // namespace tessalum
