// TheDraw-style font files and the 78 glyphs of a font. The file: the signature (byte 19, "TheDraw
// FONTS file", byte 26), then fonts, each a 213-byte header (the marker 55 AA 00 FF, the name's
// length and 12 bytes of name, 4 bytes unused, the type: 0 outline, 1 block, 2 colour, the letter
// spacing, the size of its glyph block as a little-endian word, and 94 word offsets into that
// block for the characters '!' to '~', FFFF for one the font lacks) and its glyph block. A glyph is
// its width and height bytes, then its rows, each ended by 13 (CR), the glyph ended by 0; in a
// colour font a cell is a character byte and an attribute byte, in a block font a character byte.
//
// Written: one colour font (type 2) with the letter spacing and name given (by default 1 and the font
// file's base name cut to 12), glyphs as CutLcfFont gives them with their attributes exactly, every row ended by 13,
// and a 0 after the font, ending the file's list of fonts. Character codes 0 and 13 cannot stand in
// a cell, since they end a glyph and a row: code 0 is written as 32 (both show a blank in the cell's
// colours) and code 13 (a note) as 14 (a double note), which the encoder reports. A '&' cell in
// attribute 0x00 or 0x0D would read back as the marker: it is written as a blank in 0x00 (which
// shows the same) or as '&' in 0x05 (the same glyph, not bright), which the encoder reports too.
// Read: any font of the file, by its number from 1 (the fonts follow one another, each marked,
// until a byte that is no font marker: the 0 that ends the list, a SAUCE record, the file's end);
// colour cells as they are, block cells in attribute 0x07, their blanks (32 and 255) blank cells;
// an outline font is refused, naming the colour and block fonts after it. A '&' directly before a
// row's or the glyph's end byte is TheDraw's marker, not a cell (in a colour font it has no
// attribute byte after it, so a '&' cell in attribute 0x00 or 0x0D before such an end reads as the
// marker too); a '&' anywhere else is a cell. A glyph's size is the larger of the size it declares
// and the rows it holds; the font is as high as its highest glyph, its letter spacing is its
// spacing byte, and it has no space of its own (render's default, the narrowest glyph, applies). Every offset and every cell is checked against
// the glyph block, and the block against the file, before it is read.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formats/imported_font.h"

namespace tessalum {

inline constexpr std::string_view kTdfSignature = "\x13TheDraw FONTS file\x1A";
inline constexpr std::size_t kTdfNameBytes = 12;

struct TdfEncoding {
  std::vector<uint8_t> bytes;
  // The characters with a cell of code 13, written as code 14.
  std::vector<char32_t> notesChanged;
  // The characters with '&' cells that would read back as the marker, and how many each has.
  struct ChangedCells {
    char32_t character = 0;
    int cells = 0;
    bool operator==(const ChangedCells&) const = default;
  };
  std::vector<ChangedCells> markersChanged;
};

inline constexpr int kMostTdfSpacing = 100;

// The glyphs of codes 33-126 (one that shows nothing as blanks that wide), in a font of that name (at most 12 bytes) and
// letter spacing (0 to kMostTdfSpacing).
TdfEncoding EncodeTdfFont(const GlyphFont& font, std::string_view name, int letterSpacing = 1);

// The font's name in the file for a font file's path: its base name without extension, cut to 12
// bytes, control characters as '_'.
std::string TdfFontName(std::string_view path);

bool HasTdfSignature(std::span<const uint8_t> bytes);

// One font of a file, as its header gives it.
struct TdfFontEntry {
  int number = 0;       // from 1
  std::string name;     // as UTF-8, for messages and listings
  std::string rawName;  // the name's bytes as the file gives them
  uint8_t type = 0;
  std::string typeName;  // "outline", "block", "colour" or "type N"
  int spacing = 0;
  int characters = 0;  // the characters it gives an offset for
  std::size_t headerAt = 0;
  std::size_t blockSize = 0;

  // A colour or block font, which the reader reads (an outline font, or one of another type, it
  // refuses).
  bool Readable() const;
};

struct TdfDirectory {
  std::vector<TdfFontEntry> fonts;
  // Why the list stopped before the file's end, when a font there is cut short; empty otherwise.
  std::string problem;
};

// The fonts of a TheDraw-style font file. Empty when it holds at least one whole font; otherwise
// the problem.
std::string ReadTdfDirectory(std::span<const uint8_t> bytes, TdfDirectory& directory);

// Every character of font number (from 1) of a TheDraw-style font file's bytes. Empty on success;
// otherwise the problem, in words that name where it is.
std::string DecodeTdfFont(std::span<const uint8_t> bytes, int number, GlyphFont& font);

}  // namespace tessalum
