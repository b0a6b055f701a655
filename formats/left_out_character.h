// Why a font's reader could not keep one of the font's characters, as the reader hands it over:
// where in the file (the character's code, the glyph's row, the file's line) and the cause, with
// what the cause names. The words for it are made here alone (LeftOutReason); import groups the
// characters by their cause (SameCause), not by the words.
#pragma once

#include <cstddef>
#include <string>

namespace tessalum {

enum class LeftOutCause {
  kMalformedUtf8,  // a row that is not UTF-8: at is the first byte of the row that is not
  kNoCp437Glyph,   // a cell code page 437 cannot show: at is its column, codePoint what it holds
};

struct LeftOutCharacter {
  long long code = 0;  // the character's code in the font file
  int row = 0;         // the glyph's row, counted from 1
  long long line = 0;  // the file's line that row stands on
  LeftOutCause cause = LeftOutCause::kNoCp437Glyph;
  std::size_t at = 0;      // counted from 1: the byte (kMalformedUtf8) or the column (kNoCp437Glyph)
  char32_t codePoint = 0;  // kNoCp437Glyph: the character code page 437 has no glyph for
};

// "character 'q', row 2, column 2: U+2603 has no code page 437 glyph", or
// "character 'z', row 1 (line 90): malformed UTF-8 at byte 1".
std::string LeftOutReason(const LeftOutCharacter& left);

// The two were left out for the same cause: the same byte of a row that is not UTF-8, or the same
// character code page 437 cannot show.
bool SameCause(const LeftOutCharacter& a, const LeftOutCharacter& b);

}  // namespace tessalum
