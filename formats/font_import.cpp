// Keeping a font's characters of the set and saying what was left.
#include "formats/font_import.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "common/shared_tables.h"
#include "formats/character_names.h"
#include "formats/drawing_options.h"
#include "formats/look_alikes.h"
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

void KeepBlank(const Glyph& glyph, char32_t character, ImportedFont& kept) {
  const int width = std::min(glyph.width, kImageColumns);
  const int height = std::min(glyph.height, kImageRows);
  kept.font.glyphs.insert_or_assign(character, Glyph{width, height, std::vector<uint16_t>(static_cast<std::size_t>(width * height), kBlankCell)});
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

// The characters left out, grouped by the cause the reader gives, each group with the whole reason
// of its first character (where to look).
std::string GroupedReasons(const std::vector<std::pair<char32_t, LeftOutCharacter>>& unshown) {
  struct Group {
    LeftOutCharacter first;
    std::string characters;
  };
  std::vector<Group> groups;
  for (const auto& [character, left] : unshown) {
    // A named copy for the lambda: clang before 16 does not let one capture a structured binding.
    const LeftOutCharacter& reason = left;
    auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return SameCause(g.first, reason); });
    if (group == groups.end()) group = groups.insert(groups.end(), Group{left, {}});
    group->characters += (group->characters.empty() ? "" : " ") + CharacterLabel(character);
  }
  std::vector<std::string> parts;
  for (const Group& group : groups) parts.push_back(group.characters + " (" + LeftOutReason(group.first) + ")");
  return Joined(parts, ", ");
}

// The line naming the render options that draw the kept glyphs as the font draws itself, where
// render's defaults do not, or the characters no options draw so; empty when the defaults do.
std::string DrawingLine(const GlyphFont& full, const GlyphFont& kept, const std::vector<char32_t>& cut) {
  const DrawingOptions options = DrawingOptionsOf(full, kept, cut);
  const std::string render = "render" + options.Options();
  if (options.differences.empty() && options.spaceWider == 0 && !options.spaceShows) {
    if (options.Options().empty()) return {};
    std::vector<std::string> facts;
    if (options.fixedWidth) facts.push_back("glyphs are all " + Plural(*options.fixedWidth, "column", "columns") + " wide");
    if (options.spacingNamed || options.fixedWidth)
      facts.push_back("letters stand " + Plural(options.spacing, "column", "columns") + " apart");
    if (options.spaceNamed) facts.push_back("space is " + Plural(options.spaceWidth, "column", "columns") + " wide");
    return "the font's " + Joined(facts, " and its ") + ", which a font file does not keep: " + render +
           " draws the imported font so";
  }
  std::vector<std::string> differing;
  for (const MarginDifference& difference : options.differences) {
    const int columns = difference.narrower != 0 ? difference.narrower : difference.shifted;
    differing.push_back(CharacterLabel(difference.character) + " " + std::to_string(columns));
  }
  std::vector<std::string> except;
  if (!differing.empty())
    except.push_back(
        "these characters, drawn narrower by the columns given (negative: wider; shifted right where "
        "their width is the same): " +
        Joined(differing, ", "));
  if (options.spaceWider > 0) except.push_back("its space, drawn " + Plural(options.spaceWider, "column", "columns") + " wider");
  if (options.spaceShows) except.push_back("its space, whose glyph shows something (render draws blanks)");
  const std::string what = !differing.empty()       ? "glyphs have blank margins that differ"
                           : options.spaceWider > 0 ? "space is narrower than the blank margins beside it"
                                                    : "space has a glyph of its own";
  return "the font's " + what + ", which a font file does not keep: " + render +
         " draws the imported font as the font draws itself except " + Joined(except, "; and ");
}

// The characters of the set the font has, each kept where it fits, with those the reader left out
// (and why), a word for each glyph that lost visible cells to the cut, and those glyphs' characters.
struct TakenCharacters {
  ImportedFont kept;
  std::vector<std::pair<char32_t, LeftOutCharacter>> unshown;
  std::vector<std::string> cuts;
  std::vector<char32_t> cutCharacters;
};

// The word on a glyph that loses visible cells to the cut; nothing when it loses none.
std::optional<std::string> CutNote(char32_t character, const Glyph& glyph, VisibleCells cells) {
  const std::string size = std::to_string(glyph.height) + " x " + std::to_string(glyph.width);
  if (cells.beyond == cells.total)
    return CharacterLabel(character) + " " + size + ", all " + Plural(cells.total, "cell", "cells") + " lost: left out";
  if (cells.beyond > 0) return CharacterLabel(character) + " " + size + ", " + Plural(cells.beyond, "cell", "cells") + " lost";
  return std::nullopt;
}

TakenCharacters TakeCharacterSet(const GlyphFont& full) {
  TakenCharacters taken;
  taken.kept.font.letterSpacing = full.letterSpacing;
  taken.kept.font.spaceWidth = full.spaceWidth;
  taken.kept.font.name = full.name;
  taken.kept.font.rightToLeft = full.rightToLeft;
  for (const char set : kCharacterSet) {
    const auto character = static_cast<char32_t>(static_cast<unsigned char>(set));
    if (const auto left = full.leftOut.find(character); left != full.leftOut.end()) {
      taken.unshown.emplace_back(character, left->second);
      continue;
    }
    const Glyph* glyph = full.Find(character);
    if (glyph == nullptr) continue;
    const VisibleCells cells = CountVisible(*glyph);
    if (cells.total == 0) {
      // A glyph that shows nothing takes its columns, or the spacing around it, in render's
      // drawing all the same: it is kept so, stored with no visible cell. One that takes neither
      // (a FIGlet font's empty one): the font lacks the character.
      if (glyph->width > 0 || full.letterSpacing.value_or(1) > 0) KeepBlank(*glyph, character, taken.kept);
      continue;
    }
    if (std::optional<std::string> cut = CutNote(character, *glyph, cells)) {
      taken.cuts.push_back(std::move(*cut));
      taken.cutCharacters.push_back(character);
    }
    if (cells.total > cells.beyond) KeepCut(*glyph, character, taken.kept);
  }
  return taken;
}

// The characters that draw something (or were left out) but have no place among the 78, in order.
std::vector<char32_t> NoPlaceCharacters(const GlyphFont& full) {
  std::vector<char32_t> noPlace;
  for (const auto& [character, glyph] : full.glyphs)
    if (character != U' ' && !InCharacterSet(character) && ShowsSomething(glyph)) noPlace.push_back(character);
  for (const auto& [character, left] : full.leftOut)
    if (character != U' ' && !InCharacterSet(character)) noPlace.push_back(character);
  std::sort(noPlace.begin(), noPlace.end());
  noPlace.erase(std::unique(noPlace.begin(), noPlace.end()), noPlace.end());
  return noPlace;
}

// The look-alikes put in place, each with what it stands for; empty when there are none.
std::string LookAlikeLine(const GlyphFont& full) {
  if (full.approximated.empty()) return {};
  std::string shown;
  for (char32_t character : full.approximated) {
    if (!shown.empty()) shown += ", ";
    AppendUtf8(character, shown);
    shown += " as ";
    AppendUtf8(Cp437ToUnicode(LookAlikeCode(character).value_or('?')), shown);
  }
  return "look-alikes put in place of what code page 437 cannot show: " + shown;
}

}  // namespace

FontImport ImportFont(const GlyphFont& full, bool strict) {
  TakenCharacters taken = TakeCharacterSet(full);
  FontImport result;
  result.kept = std::move(taken.kept);
  const std::string reasons = GroupedReasons(taken.unshown);
  const std::string count = std::to_string(taken.unshown.size()) + " of the 78 characters";
  if (!taken.unshown.empty()) {
    if (strict) {
      result.refusal = count + " cannot be kept (--strict): " + reasons;
      return result;
    }
    result.notes.push_back("left out " + count + " (--approximate puts look-alikes in place where it has them): " +
                           reasons);
  }
  if (!taken.cuts.empty()) result.notes.push_back("cut to 14 x 16, losing visible cells: " + Joined(taken.cuts, ", "));
  if (const std::vector<char32_t> noPlace = NoPlaceCharacters(full); !noPlace.empty())
    result.notes.push_back(NoPlaceLine(noPlace));
  if (std::string line = DrawingLine(full, result.kept.font, taken.cutCharacters); !line.empty()) {
    result.notes.push_back(line);
    result.renderNotes.push_back(line);
  }
  if (std::string line = LookAlikeLine(full); !line.empty()) result.notes.push_back(line);
  if (full.latin1Line)
    result.notes.push_back("the font is not UTF-8 (line " + std::to_string(*full.latin1Line) +
                           " is not): read as Latin-1, as figlet reads it");
  if (full.figletLayout && full.figletLayout->horizontal.fit != FigletFit::kFull) {
    const bool fits = full.figletLayout->horizontal.fit == FigletFit::kFitting;
    result.notes.push_back(std::string("the font's layout ") + (fits ? "fits its letters together" : "smushes its letters") +
                           ", which a font file does not keep; render draws the imported font at full width, as "
                           "render -W draws the font");
    result.renderNotes.push_back(result.notes.back());
  }
  if (full.rightToLeft) {
    result.notes.push_back("the font is printed right to left; render prints the imported font left to right");
    result.renderNotes.push_back(result.notes.back());
  }
  if (!result.kept.font.AnyVisible()) {
    result.notes.clear();
    result.renderNotes.clear();
    result.refusal = taken.unshown.empty()
                         ? "it holds none of the 78 characters of a font (" + std::string(kCharacterSetInWords) + ")"
                         : "none of the 78 characters can be kept: " + reasons;
  }
  return result;
}

FontImport ImportForeignFont(const ReadFont& font, bool strict) {
  return ImportFont(font.glyphs, strict);
}

}  // namespace tessalum
