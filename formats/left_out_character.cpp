// The words on a character a font's reader left out.
#include "formats/left_out_character.h"

#include "formats/character_names.h"
#include "formats/glyph_cut.h"

namespace tessalum {

namespace {

// "'A'" for a character of the set, "'!' (code 33)" or "code 1488" for any other.
std::string CharacterName(long long code) {
  // The range is checked before the code is narrowed to 32 bits: 4294967361 would otherwise wrap
  // to 65 and be reported as 'A'.
  if (code > 0 && code <= 0x10FFFF && CharacterIndexOf(static_cast<char32_t>(code))) return CharacterLabel(static_cast<char32_t>(code));
  return CodeLabel(code);
}

// The line is added for malformed UTF-8 and the column for a missing glyph; the byte position is
// left to Cause, since at means something different in each case.
std::string Where(const LeftOutCharacter& left) {
  const std::string where = "character " + CharacterName(left.code) + ", row " + std::to_string(left.row);
  switch (left.cause) {
    case LeftOutCause::kMalformedUtf8: return where + " (line " + std::to_string(left.line) + ")";
    case LeftOutCause::kNoCp437Glyph: return where + ", column " + std::to_string(left.at);
  }
  return where;
}

std::string Cause(const LeftOutCharacter& left) {
  switch (left.cause) {
    case LeftOutCause::kMalformedUtf8: return "malformed UTF-8 at byte " + std::to_string(left.at);
    case LeftOutCause::kNoCp437Glyph: return CodePointName(left.codePoint) + " has no code page 437 glyph";
  }
  return {};
}

}  // namespace

std::string LeftOutReason(const LeftOutCharacter& left) {
  return Where(left) + ": " + Cause(left);
}

// Code, row and line are not compared, so U+2603 in ten different characters is one cause. Its
// column is ignored too, while for malformed UTF-8 the byte position decides.
bool SameCause(const LeftOutCharacter& a, const LeftOutCharacter& b) {
  if (a.cause != b.cause) return false;
  switch (a.cause) {
    case LeftOutCause::kMalformedUtf8: return a.at == b.at;
    case LeftOutCause::kNoCp437Glyph: return a.codePoint == b.codePoint;
  }
  return false;
}

}  // namespace tessalum
