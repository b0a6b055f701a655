// Composing the banner from letter drawings. A letter is drawn in a shorthand that reads like its
// shape: [ ] { } for the corners ╔ ╗ ╚ ╝, = for ═ and | for ║. Each letter stands one column right
// of its shadow column; the blank columns between letters end with the next letter's shadow column.
#include "shell/title_banner.h"

#include <string_view>

namespace tessalum {

namespace {

constexpr std::size_t kLetterRows = 9;
constexpr char kShade = '\xB0';

struct Letter {
  std::array<std::string_view, kLetterRows> rows;
  std::size_t gapBefore;  // blank columns before the letter, its shadow column included
};

// T E S S A L U M, widths 9, 7, 7, 7, 7, 7, 7, 9, each drawn as it shows, one row per line.
// clang-format off
constexpr std::array<Letter, 8> kLetters{{
    {{"[=======]",
      "{==] [==}",
      "   | |   ",
      "   | |   ",
      "   | |   ",
      "   | |   ",
      "   | |   ",
      "   | |   ",
      "   {=}   "}, 1},
    {{"[=====]",
      "| [===}",
      "| |    ",
      "| {==] ",
      "| [==} ",
      "| |    ",
      "| |    ",
      "| {===]",
      "{=====}"}, 2},
    {{"[=====]",
      "| [===}",
      "| |    ",
      "| {===]",
      "{===] |",
      "    | |",
      "    | |",
      "[===} |",
      "{=====}"}, 2},
    {{"[=====]",
      "| [===}",
      "| |    ",
      "| {===]",
      "{===] |",
      "    | |",
      "    | |",
      "[===} |",
      "{=====}"}, 2},
    {{"[=====]",
      "| [=] |",
      "| | | |",
      "| {=} |",
      "| [=] |",
      "| | | |",
      "| | | |",
      "| | | |",
      "{=} {=}"}, 3},
    {{"[=]    ",
      "| |    ",
      "| |    ",
      "| |    ",
      "| |    ",
      "| |    ",
      "| |    ",
      "| {===]",
      "{=====}"}, 2},
    {{"[=] [=]",
      "| | | |",
      "| | | |",
      "| | | |",
      "| | | |",
      "| | | |",
      "| | | |",
      "| {=} |",
      "{=====}"}, 2},
    {{"[=]   [=]",
      "| {] [} |",
      "|  {=}  |",
      "| [] [] |",
      "| |{=}| |",
      "| |   | |",
      "| |   | |",
      "| |   | |",
      "{=}   {=}"}, 2},
}};
// clang-format on

char BoxCharacter(char shorthand) {
  switch (shorthand) {
    case '[': return '\xC9';
    case ']': return '\xBB';
    case '{': return '\xC8';
    case '}': return '\xBC';
    case '=': return '\xCD';
    case '|': return '\xBA';
    default: return ' ';
  }
}

std::array<std::string, kBannerRows> Compose() {
  std::array<std::string, kBannerRows> rows;
  for (std::string& row : rows) row.assign(80, ' ');
  std::size_t column = 0;  // 0-based column of the letter's shadow
  for (const Letter& letter : kLetters) {
    column += letter.gapBefore - 1;
    const std::size_t width = letter.rows[0].size();
    for (std::size_t r = 0; r < kLetterRows; ++r) {
      if (r > 0) rows[r][column] = kShade;
      for (std::size_t c = 0; c < width; ++c)
        rows[r][column + 1 + c] = BoxCharacter(letter.rows[r][c]);
    }
    for (std::size_t c = 0; c < width; ++c) rows[kLetterRows][column + c] = kShade;
    column += width + 1;
  }
  // The rows keep the lengths they are printed with; past the letters there are only blanks.
  for (std::size_t r = 0; r < kBannerRows; ++r) rows[r].resize(kBannerRowLengths[r]);
  return rows;
}

}  // namespace

const std::array<std::string, kBannerRows>& TitleBanner() {
  static const std::array<std::string, kBannerRows> banner = Compose();
  return banner;
}

}  // namespace tessalum
