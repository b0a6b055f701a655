// A font of any format the commands take, decoded from a file's bytes: a font file (LCF), a FIGlet
// or TOIlet font, zipped or not, or a font of a TheDraw-style font file, the format told by the
// bytes, never by a name. What render draws comes out the same for each: the font's characters
// with its rows, letter spacing, space width and direction (for a font file, its stored glyphs cut
// to the rows they use, spacing 1 and a space as wide as the narrowest glyph, as render has always
// drawn them).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "font/font_store.h"
#include "formats/glyph_font.h"
#include "formats/tdf_font.h"

namespace tessalum {

// Larger inputs are refused before they are read whole, an archive's first file included.
inline constexpr std::size_t kToolInputLimit = 16u << 20;

struct ToolFont {
  FontStore store;
  std::size_t fileBytes = 0;
  bool headerRejected = false;  // the editor would refuse this file
  LcfHeader header;             // the file's signature, version and check word as found
};

// Empty when the bytes were read into font as a font file (a rejected header is still read, and
// flagged, so that info can describe it); otherwise the problem. Bytes past the font's end are
// ignored, as the editor ignores them.
std::string DecodeToolFont(std::span<const uint8_t> bytes, ToolFont& font);

enum class FontFormat {
  kLcf,
  kFiglet,
  kToilet,
  kTheDraw,
};

// Why bytes were not read as a font, where a command says so in words of its own.
enum class FontRefusal {
  kNone,
  kEmpty,     // no bytes at all
  kNoFormat,  // neither a font file nor a font of another format
  kOther,     // a font of a format known, but damaged or not there
};

struct ReadFont {
  FontFormat format = FontFormat::kLcf;
  FontRefusal refusal = FontRefusal::kNone;
  bool zipped = false;
  std::size_t fileBytes = 0;  // the file's own size, packed when zipped
  ToolFont lcf;               // a font file as read (kLcf)
  TdfDirectory directory;     // the fonts of a TheDraw-style file (kTheDraw)
  int number = 1;             // the font of the file taken, from 1; 0 when they were only listed
  GlyphFont glyphs;           // what render draws; empty when only the fonts were listed
};

// The highest --font number a command takes.
inline constexpr int kMostFontNumber = 65535;

// How a command takes a file's fonts: number is --font's (nothing when it was not given); with
// listOnly a TheDraw-style file of several fonts, or of one it cannot read, is only listed when
// --font is not given. A font file whose header the editor would reject is refused unless
// keepRejectedHeader (info describes it; import refuses every font file in words of its own).
struct FontChoice {
  std::optional<int> number;
  bool listOnly = false;
  bool approximate = false;  // look-alikes for what code page 437 cannot show (--approximate)
  bool keepRejectedHeader = false;
};

// Decodes a file's bytes into font. Empty on success (with keepRejectedHeader, a font file whose
// header the editor would reject included, flagged in lcf); otherwise the problem, for
// "tessalum: PATH: problem", and the kind of it in font.refusal.
std::string DecodeAnyFont(std::span<const uint8_t> bytes, FontChoice choice, ReadFont& font);

// "font file (LCF)", "FIGlet font", "zipped TOIlet font", "TheDraw-style colour font".
std::string FormatName(const ReadFont& font);

}  // namespace tessalum
