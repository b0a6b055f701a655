// Keeping a font's characters of the set and saying what was left.
#include "cli/font_import.h"

#include <algorithm>
#include <cstdio>

#include "common/shared_tables.h"
#include "platform/pc/utf8.h"

namespace tessalum {

namespace {

// Reduces a font read at full size to the characters and cells an imported font can hold, and
// words what was lost. ImportFont walks the character set once, using CountVisible to decide
// whether KeepCut stores a glyph, and collects the losses in lists. Only after that walk are the
// lists turned into notes, through the small wording helpers. A refusal can come back beside a
// partly filled font, so refusal has to be looked at before kept is used.
std::string CodePointName(char32_t character) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(character));
  return text;
}

bool InCharacterSet(char32_t character) { return CharacterIndexOf(character).has_value(); }

// The cells of a glyph that show something: all of them, and those beyond 14 x 16.
struct VisibleCells {
  int total = 0;
  int beyond = 0;
};

// Cells beyond the image are counted within the total, so beyond never exceeds total. Equal counts
// above zero mean the cut leaves nothing to see.
VisibleCells CountVisible(const Glyph& glyph) {
  VisibleCells cells;
  for (int row = 0; row < glyph.height; ++row)
    for (int column = 0; column < glyph.width; ++column) {
      if (CellBlank(glyph.At(row, column))) continue;
      ++cells.total;
      // One test covers both edges, so a cell past the bottom and the right edge counts once.
      if (row >= kImageRows || column >= kImageColumns) ++cells.beyond;
    }
  return cells;
}

// The loops stop at the smaller of the glyph's and the image's size, so a small glyph is not read
// past its own edges.
void KeepCut(const Glyph& glyph, char32_t character, ImportedFont& kept) {
  GlyphBuilder builder;
  builder.Reach(glyph.height, glyph.width);
  for (int row = 0; row < std::min(glyph.height, kImageRows); ++row)
    for (int column = 0; column < std::min(glyph.width, kImageColumns); ++column)
      builder.Put(row, column, glyph.At(row, column));
  KeepGlyph(kept, character, builder);
}

// The number is part of the result: 1 gives "1 cell", while 0 and 2 give "0 cells" and "2 cells".
std::string Plural(int count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string Joined(const std::vector<std::string>& parts, const char* separator) {
  std::string text;
  for (std::size_t k = 0; k < parts.size(); ++k) text += (k > 0 ? separator : "") + parts[k];
  return text;
}

// The characters with no place among the 78: the printable ASCII ones as themselves, the others
// counted with their first and last codes.
std::string NoPlaceLine(const std::vector<char32_t>& characters) {
  std::string ascii;
  std::vector<char32_t> others;
  for (char32_t character : characters) {
    // Space, control characters and 0x7F fail this test and are named by code, since they would
    // not show in the message.
    if (character > U' ' && character < 0x7F) ascii += static_cast<char>(character);
    else others.push_back(character);
  }
  std::string line = Plural(static_cast<int>(characters.size()), "character has", "characters have") +
                     " no place among the 78 of a font and " + (characters.size() == 1 ? "is" : "are") +
                     " left out: " + ascii;
  // The list has to arrive in ascending order, because front and back are printed as the lowest
  // and highest codes. For '?', U+00E9 and U+0416 the line ends in "left out: ? and 2 others
  // (U+00E9 to U+0416)".
  if (!others.empty()) {
    line += (ascii.empty() ? "" : " and ") + Plural(static_cast<int>(others.size()), "other", "others");
    line += " (" + CodePointName(others.front()) + (others.size() > 1 ? " to " + CodePointName(others.back()) : "") + ")";
  }
  return line;
}

}  // namespace

FontImport ImportFont(const GlyphFont& full, const std::map<char32_t, std::string>& leftOut, bool rightToLeft,
                      bool strict) {
  FontImport result;
  result.kept.font.letterSpacing = full.letterSpacing;
  result.kept.font.spaceWidth = full.spaceWidth;
  result.kept.font.name = full.name;
  std::vector<std::string> unshown;
  std::vector<std::string> cuts;
  for (const char set : kCharacterSet) {
    // Going through unsigned char keeps a negative char from turning into a huge code point.
    const auto character = static_cast<char32_t>(static_cast<unsigned char>(set));
    // A recorded reason wins over a glyph: a character found in leftOut is not kept even if the
    // font also has a glyph for it.
    if (const auto left = leftOut.find(character); left != leftOut.end()) {
      unshown.push_back(left->second);
      continue;
    }
    const Glyph* glyph = full.Find(character);
    // A character with neither a glyph nor a reason is passed over without a note.
    if (glyph == nullptr) continue;
    const VisibleCells cells = CountVisible(*glyph);
    const std::string size = std::to_string(glyph->height) + " x " + std::to_string(glyph->width);
    // This case has to come first: a glyph with nothing visible also has beyond equal to total, 0
    // and 0, and would be reported as having lost all its cells.
    if (cells.total == 0) {
      cuts.push_back(CharacterLabel(character) + " draws nothing: left out");
    } else if (cells.beyond == cells.total) {
      cuts.push_back(CharacterLabel(character) + " " + size + ", all " + Plural(cells.total, "cell", "cells") +
                     " lost: left out");
    } else if (cells.beyond > 0) {
      cuts.push_back(CharacterLabel(character) + " " + size + ", " + Plural(cells.beyond, "cell", "cells") + " lost");
    }
    // With 40 visible cells and 6 beyond the image, the glyph is noted as losing 6 cells and still
    // kept; with 40 of 40 beyond, it is only noted.
    if (cells.total > cells.beyond) KeepCut(*glyph, character, result.kept);
  }
  std::vector<char32_t> noPlace;
  for (const auto& [character, glyph] : full.glyphs)
    if (character != U' ' && !InCharacterSet(character)) noPlace.push_back(character);
  for (const auto& [character, reason] : leftOut)
    if (character != U' ' && !InCharacterSet(character)) noPlace.push_back(character);
  // A character may come from both maps. Sorting brings such duplicates together, which unique
  // needs, and gives NoPlaceLine its ascending order.
  std::sort(noPlace.begin(), noPlace.end());
  noPlace.erase(std::unique(noPlace.begin(), noPlace.end()), noPlace.end());

  if (!unshown.empty()) {
    const std::string what = Plural(static_cast<int>(unshown.size()), "character", "characters") + " of the 78 " +
                             (unshown.size() == 1 ? "has" : "have") + " a cell code page 437 cannot show (" +
                             Joined(unshown, "; ") + ")";
    // The strict refusal returns before any note is added, so the cuts and the characters without
    // a place go unreported.
    if (strict) {
      result.refusal = what + "; without --strict " + (unshown.size() == 1 ? "it is" : "they are") + " left out";
      return result;
    }
    result.notes.push_back(what + ": left out (--approximate puts look-alikes in place where it has them)");
  }
  if (!cuts.empty())
    result.notes.push_back("cut to 14 x 16, losing visible cells: " + Joined(cuts, ", "));
  if (!noPlace.empty()) result.notes.push_back(NoPlaceLine(noPlace));
  // These tests ask whether a value is present, not whether it is above zero, so a letter spacing
  // of 0 is reported too. A spacing of 1 and a space of 4 give the options "--spacing 1 --space
  // 4".
  if (full.letterSpacing || full.spaceWidth) {
    std::vector<std::string> facts;
    std::string options;
    if (full.letterSpacing) {
      facts.push_back("letter spacing is " + std::to_string(*full.letterSpacing));
      options += " --spacing " + std::to_string(*full.letterSpacing);
    }
    if (full.spaceWidth) {
      facts.push_back("space is " + Plural(*full.spaceWidth, "column", "columns") + " wide");
      options += " --space " + std::to_string(*full.spaceWidth);
    }
    result.notes.push_back("the font's " + Joined(facts, " and its ") + ", which a font file does not keep: render" +
                           options + " draws the imported font so");
  }
  if (rightToLeft)
    result.notes.push_back("the font is printed right to left; render prints the imported font left to right");
  // Checked last, so the notes gathered so far stay in the result and can explain why nothing was
  // left.
  if (!result.kept.font.AnyVisible())
    result.refusal = unshown.empty() ? "it holds none of the 78 characters of a font (A-Z, a-z, 0-9 and .,;:!#$%&*-+=[]\\)"
                                     : "none of its characters of the 78 can be shown in code page 437";
  return result;
}

}  // namespace tessalum
