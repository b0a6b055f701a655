// A picture of code page 437 cells as an ANSI art file: the cells' bytes row by row, the colours as
// the escapes of the PC's ANSI driver (bright foregrounds by bold, so every ANSI art viewer shows
// them), each row ended by CR LF, then the end-of-file byte and a SAUCE record that names the title,
// the width in columns (the picture's, at least the screen's 80) and the VGA font. A row exactly as
// wide as that width carries no CR LF: the cursor has already wrapped there, as on the PC's console,
// so viewers that wrap at the width show no blank line; every other row, a row of a picture
// narrower than 80 columns too, ends with CR LF, as ANSI art does. The five codes that ANSI text
// cannot hold as glyphs (TAB, LF, CR, the end-of-file byte and Esc) are written as blanks, and
// counted for a warning; for a terminal (the file written into one) every code it reads as a
// control (1-31, 127: BEL rings, BS moves back) is, and the end-of-file byte and the SAUCE record,
// whose numbers are binary, are left out.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "formats/glyph_cut.h"

namespace tessalum {

// The fields of the SAUCE record a picture carries.
struct SauceFields {
  std::string title;  // as UTF-8; cut to the record's 35 code page 437 bytes
  std::string date;   // CCYYMMDD
  int cellWidth = 8;  // the pixels a cell is wide in the picture it was drawn for: 8 or 9
};

struct AnsiArt {
  std::string bytes;
  int unwritableCells = 0;  // cells written as blanks: their codes are controls in ANSI text
};

// The most columns and rows the SAUCE record can name, so the largest picture an ANSI art file holds.
inline constexpr int kMostAnsiArtColumns = 65535;
inline constexpr int kMostAnsiArtRows = 65535;
// The characters of the title the SAUCE record holds.
inline constexpr std::size_t kSauceTitleCharacters = 35;

// Who reads the file: a viewer of ANSI art draws the codes besides those five as glyphs, a terminal
// acts on them.
enum class AnsiArtReader { kViewer,
                           kTerminal };

// The picture is a rectangle of cells, as a glyph is, at most kMostAnsiArtColumns x kMostAnsiArtRows.
AnsiArt AnsiArtOf(const Glyph& picture, const SauceFields& sauce, AnsiArtReader reader = AnsiArtReader::kViewer);

// The SAUCE date (CCYYMMDD) of a moment given as seconds since 1970, in UTC.
std::string SauceDate(int64_t secondsSinceEpoch);

// The length of a SAUCE record and of the end-of-file byte before it.
inline constexpr std::size_t kSauceRecordBytes = 128;

}  // namespace tessalum
