// Keeping a font's characters of the set and saying what was left.
#include "formats/font_import.h"

#include <algorithm>
#include <cstdio>

#include "formats/character_names.h"
#include "formats/look_alikes.h"
#include "common/shared_tables.h"
#include "platform/text/code_page_437.h"
#include "platform/text/utf8.h"

namespace tessalum {

namespace {

bool InCharacterSet(char32_t character) { return CharacterIndexOf(character).has_value(); }

// The cells of a glyph that show something: all of them, and those beyond 14 x 16.
struct VisibleCells {
  int total = 0;
  int beyond = 0;
};

VisibleCells CountVisible(const Glyph& glyph) {
  VisibleCells cells;
  for (int row = 0; row < glyph.height; ++row)
    for (int column = 0; column < glyph.width; ++column) {
      if (CellBlank(glyph.At(row, column))) continue;
      ++cells.total;
      if (row >= kImageRows || column >= kImageColumns) ++cells.beyond;
    }
  return cells;
}

void KeepCut(const Glyph& glyph, char32_t character, ImportedFont& kept) {
  GlyphBuilder builder;
  builder.Reach(glyph.height, glyph.width);
  for (int row = 0; row < std::min(glyph.height, kImageRows); ++row)
    for (int column = 0; column < std::min(glyph.width, kImageColumns); ++column)
      builder.Put(row, column, glyph.At(row, column));
  KeepGlyph(kept, character, builder);
}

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
    if (character > U' ' && character < 0x7F) ascii += static_cast<char>(character);
    else
      others.push_back(character);
  }
  std::string line = Plural(static_cast<int>(characters.size()), "character has", "characters have") +
                     " no place among the 78 of a font and " + (characters.size() == 1 ? "is" : "are") +
                     " left out: " + ascii;
  if (!others.empty()) {
    line += (ascii.empty() ? "" : " and ") + Plural(static_cast<int>(others.size()), "other", "others");
    line += " (" + CodePointName(others.front()) + (others.size() > 1 ? " to " + CodePointName(others.back()) : "") + ")";
  }
  return line;
}

// The characters left out, grouped by the cause the reader gives after its "character 'X', row R,
// column C: ", each group with the whole reason of its first character (where to look).
std::string GroupedReasons(const std::vector<std::pair<char32_t, std::string>>& unshown) {
  struct Group {
    std::string cause;
    std::string characters;
    std::string firstReason;
  };
  std::vector<Group> groups;
  for (const auto& [character, reason] : unshown) {
    const std::size_t colon = reason.find(": ");
    const std::string cause = colon == std::string::npos ? reason : reason.substr(colon + 2);
    auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.cause == cause; });
    if (group == groups.end()) group = groups.insert(groups.end(), Group{cause, {}, reason});
    group->characters += (group->characters.empty() ? "" : " ") + CharacterLabel(character);
  }
  std::vector<std::string> parts;
  for (const Group& group : groups) parts.push_back(group.characters + " (" + group.firstReason + ")");
  return Joined(parts, ", ");
}

}  // namespace

FontImport ImportFont(const GlyphFont& full, bool strict, bool spacingOfItsOwn) {
  const std::map<char32_t, std::string>& leftOut = full.leftOut;
  FontImport result;
  result.kept.font.letterSpacing = full.letterSpacing;
  result.kept.font.spaceWidth = full.spaceWidth;
  result.kept.font.name = full.name;
  result.kept.font.rightToLeft = full.rightToLeft;
  std::vector<std::pair<char32_t, std::string>> unshown;
  std::vector<std::string> cuts;
  for (const char set : kCharacterSet) {
    const auto character = static_cast<char32_t>(static_cast<unsigned char>(set));
    if (const auto left = leftOut.find(character); left != leftOut.end()) {
      unshown.emplace_back(character, left->second);
      continue;
    }
    const Glyph* glyph = full.Find(character);
    if (glyph == nullptr) continue;
    const VisibleCells cells = CountVisible(*glyph);
    const std::string size = std::to_string(glyph->height) + " x " + std::to_string(glyph->width);
    if (cells.total == 0) continue;  // an empty glyph: the font lacks the character
    if (cells.beyond == cells.total) {
      cuts.push_back(CharacterLabel(character) + " " + size + ", all " + Plural(cells.total, "cell", "cells") +
                     " lost: left out");
    } else if (cells.beyond > 0) {
      cuts.push_back(CharacterLabel(character) + " " + size + ", " + Plural(cells.beyond, "cell", "cells") + " lost");
    }
    if (cells.total > cells.beyond) KeepCut(*glyph, character, result.kept);
  }
  std::vector<char32_t> noPlace;
  for (const auto& [character, glyph] : full.glyphs)
    if (character != U' ' && !InCharacterSet(character) && ShowsSomething(glyph)) noPlace.push_back(character);
  for (const auto& [character, reason] : leftOut)
    if (character != U' ' && !InCharacterSet(character)) noPlace.push_back(character);
  std::sort(noPlace.begin(), noPlace.end());
  noPlace.erase(std::unique(noPlace.begin(), noPlace.end()), noPlace.end());

  const std::string reasons = GroupedReasons(unshown);
  const std::string count = std::to_string(unshown.size()) + " of the 78 characters";
  if (!unshown.empty()) {
    if (strict) {
      result.refusal = count + " cannot be kept (--strict): " + reasons;
      return result;
    }
    result.notes.push_back("left out " + count + " (--approximate puts look-alikes in place where it has them): " +
                           reasons);
  }
  if (!cuts.empty())
    result.notes.push_back("cut to 14 x 16, losing visible cells: " + Joined(cuts, ", "));
  if (!noPlace.empty()) result.notes.push_back(NoPlaceLine(noPlace));
  // Only what render would not do by itself is worth a word: spacing 1, the narrowest glyph's width.
  const bool spacing = spacingOfItsOwn && full.letterSpacing && *full.letterSpacing != 1;
  const bool space = full.spaceWidth && *full.spaceWidth != CutLcfFont(StoreOfGlyphs(result.kept.font)).Narrowest();
  if (spacing || space) {
    std::vector<std::string> facts;
    std::string options;
    if (spacing) {
      facts.push_back("letter spacing is " + std::to_string(*full.letterSpacing));
      options += " --spacing " + std::to_string(*full.letterSpacing);
    }
    if (space) {
      facts.push_back("space is " + Plural(*full.spaceWidth, "column", "columns") + " wide");
      options += " --space " + std::to_string(*full.spaceWidth);
    }
    result.notes.push_back("the font's " + Joined(facts, " and its ") + ", which a font file does not keep: render" +
                           options + " draws the imported font so");
  }
  if (!full.approximated.empty()) {
    std::string shown;
    for (char32_t character : full.approximated) {
      if (!shown.empty()) shown += ", ";
      AppendUtf8(character, shown);
      shown += " as ";
      AppendUtf8(Cp437ToUnicode(LookAlikeCode(character).value_or('?')), shown);
    }
    result.notes.push_back("look-alikes put in place of what code page 437 cannot show: " + shown);
  }
  if (full.rightToLeft)
    result.notes.push_back("the font is printed right to left; render prints the imported font left to right");
  if (!result.kept.font.AnyVisible()) {
    result.notes.clear();
    result.refusal = unshown.empty() ? "it holds none of the 78 characters of a font (" + std::string(kCharacterSetInWords) + ")"
                                     : "none of the 78 characters can be kept: " + reasons;
  }
  return result;
}

FontImport ImportForeignFont(const ReadFont& font, bool strict) {
  return ImportFont(font.glyphs, strict, font.format == FontFormat::kTheDraw);
}

}  // namespace tessalum
