// The FIGlet layout engine by tables: each smushing rule of both axes on the pairs it takes and
// refuses, and lines of small glyphs laid side by side at full width, fitted and smushed, in both
// directions, the line's first glyph losing its shared blank columns.
#include "cli/figlet_smush.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cli/figlet_line.h"
#include "cli/figlet_stack.h"

namespace tessalum::test {
namespace {

// Test glyphs write a hardblank as '$': GlyphOf turns it into this cell and the RowsOf for a line
// turns it back, so no glyph in these tables can hold a real dollar sign.
constexpr uint16_t kHard = kHardblankCell;

// The attribute 07 goes in the high byte and the character in the low one: 'x' becomes 0x0778. The
// cast through uint8_t keeps a char above 127 from spreading its sign into the attribute.
uint16_t Cell(char c) { return c == ' ' ? kBlankCell : static_cast<uint16_t>(0x0700 | static_cast<uint8_t>(c)); }

// Rule n sets bit n - 1, so {1, 4} gives 9 and all six rules give 63. No bit set means universal
// smushing, which the tables write as a plain 0.
uint8_t Rules(std::initializer_list<int> rules) {
  uint8_t bits = 0;
  for (int rule : rules) bits |= static_cast<uint8_t>(1 << (rule - 1));
  return bits;
}

// Serves both axes: the Stacked test takes left as the upper cell and right as the lower one, and
// does not pass laterOnLeft on. An expected nullopt means the pair must refuse to smush.
struct SmushCase {
  uint16_t left, right;
  uint8_t rules;
  bool laterOnLeft;
  std::optional<uint16_t> expected;
};

TEST(FigletSmushTest, SideBySide) {
  const FigletFit s = FigletFit::kSmushing;
  // Nearly every controlled row turns on a single rule, so its result cannot come from another
  // one. The order within a pair counts too: under rule 5 '>' before '<' is an 'X', but '<' before
  // '>' is refused.
  const std::vector<SmushCase> cases = {
      {Cell(' '), Cell('x'), Rules({1}), false, Cell('x')},  // a blank gives way under any rules
      {Cell('a'), Cell('b'), 0, false, Cell('b')},           // universal: the later glyph wins
      {Cell('a'), Cell('b'), 0, true, Cell('a')},            // ... which stands on the left right to left
      {kHard, Cell('b'), 0, false, Cell('b')},               // a visible cell wins over a hardblank
      {Cell('a'), kHard, 0, false, Cell('a')},
      {Cell('x'), Cell('x'), Rules({1}), false, Cell('x')},
      {Cell('x'), Cell('y'), Rules({1}), false, std::nullopt},
      {kHard, kHard, Rules({1}), false, std::nullopt},  // rule 1 does not smush hardblanks
      {Cell('_'), Cell('|'), Rules({2}), false, Cell('|')},
      {Cell('/'), Cell('_'), Rules({2}), false, Cell('/')},
      {Cell('_'), Cell('x'), Rules({2}), false, std::nullopt},
      {Cell('|'), Cell('/'), Rules({3}), false, Cell('/')},
      {Cell('('), Cell('['), Rules({3}), false, Cell('(')},
      {Cell('<'), Cell('}'), Rules({3}), false, Cell('<')},
      {Cell('/'), Cell('\\'), Rules({3}), false, std::nullopt},  // one class
      {Cell('['), Cell(']'), Rules({4}), false, Cell('|')},
      {Cell(')'), Cell('('), Rules({4}), false, Cell('|')},
      {Cell('{'), Cell(')'), Rules({4}), false, std::nullopt},
      {Cell('/'), Cell('\\'), Rules({5}), false, Cell('|')},
      {Cell('\\'), Cell('/'), Rules({5}), false, Cell('Y')},
      {Cell('>'), Cell('<'), Rules({5}), false, Cell('X')},
      {Cell('<'), Cell('>'), Rules({5}), false, std::nullopt},
      {kHard, kHard, Rules({6}), false, kHard},
      {kHard, Cell('|'), Rules({1, 2, 3, 4, 5, 6}), false, std::nullopt},  // controlled: never into a hardblank
  };
  for (const SmushCase& c : cases) {
    // The rules are cast to int because a uint8_t would print as a character; std::hex still
    // applies to them, so all six rules read 3f in a failure.
    EXPECT_EQ(SmushSideBySide(c.left, c.right, {s, c.rules}, c.laterOnLeft), c.expected)
        << std::hex << c.left << " " << c.right << " rules " << static_cast<int>(c.rules);
  }
}

TEST(FigletSmushTest, Stacked) {
  const FigletFit s = FigletFit::kSmushing;
  // The rule numbers mean other things on this axis: rule 4 joins '-' and '_' in either order into
  // '=', where side by side it joins facing brackets into '|'.
  const std::vector<SmushCase> cases = {
      {Cell('a'), Cell('b'), 0, false, Cell('b')},       // universal: the lower line wins
      {kHard, Cell('b'), Rules({1}), false, Cell('b')},  // a hardblank is a blank here
      {Cell('-'), Cell('-'), Rules({1}), false, Cell('-')},
      {Cell('_'), Cell('/'), Rules({2}), false, Cell('/')},
      {Cell('|'), Cell('{'), Rules({3}), false, Cell('{')},
      {Cell('-'), Cell('_'), Rules({4}), false, Cell('=')},
      {Cell('_'), Cell('-'), Rules({4}), false, Cell('=')},
      {Cell('|'), Cell('|'), Rules({5}), false, Cell('|')},
      {Cell('|'), Cell('-'), Rules({1, 2, 3, 4, 5}), false, std::nullopt},
  };
  for (const SmushCase& c : cases)
    EXPECT_EQ(SmushStacked(c.left, c.right, {s, c.rules}), c.expected) << std::hex << c.left << " " << c.right;
}

// A glyph of the rows given, '$' a hardblank.
Glyph GlyphOf(const std::vector<std::string>& rows) {
  Glyph glyph;
  // The width comes from the first row and the cells are laid end to end, so there must be at
  // least one row and all rows must be equally long; a shorter one would shift every cell after
  // it.
  glyph.height = static_cast<int>(rows.size());
  glyph.width = static_cast<int>(rows.front().size());
  for (const std::string& row : rows)
    for (char c : row) glyph.cells.push_back(c == '$' ? kHard : Cell(c));
  return glyph;
}

std::vector<std::string> RowsOf(const FigletLine& line) {
  std::vector<std::string> rows;
  for (int row = 0; row < line.Height(); ++row) {
    std::string text;
    for (uint16_t cell : line.Row(row)) text += cell == kHard ? '$' : static_cast<char>(cell & 0xFF);
    rows.push_back(text);
  }
  return rows;
}

TEST(FigletLineTest, GlyphsMeetByTheLayout) {
  // a ends in one blank column and b begins with two. Side by side they take 4 + 4 = 8 columns at
  // full width, 8 - 3 = 5 when fitted, and 4 when the two bars also merge.
  const Glyph a = GlyphOf({" /| ", "/ | "});
  const Glyph b = GlyphOf({"  |\\", "  |/"});
  const Glyph narrow = GlyphOf({"|", "|"});
  struct Case {
    const char* name;
    FigletAxis axis;
    bool rightToLeft;
    // In the order they are added, which is the order of the text; right to left, the picture
    // shows them the other way round.
    std::vector<const Glyph*> glyphs;
    std::vector<std::string> expected;
  };
  // The row with the least room decides how far a glyph moves. With b before a, the upper row
  // could close up by one more column, but in the lower row '/' already meets '/', so nothing
  // moves and the line is 2 + 4 = 6 wide.
  const std::vector<Case> cases = {
      {"full width", {FigletFit::kFull, 0}, false, {&a, &b}, {" /|   |\\", "/ |   |/"}},
      {"fitting until the bars touch", {FigletFit::kFitting, 0}, false, {&a, &b}, {" /||\\", "/ ||/"}},
      {"the line's first glyph loses its shared blank columns", {FigletFit::kFitting, 0}, false, {&b, &a}, {"|\\ /| ", "|// | "}},
      {"smushing by rule 1 merges the bars", {FigletFit::kSmushing, Rules({1})}, false, {&a, &b}, {" /|\\", "/ |/"}},
      {"no rule for \\ and |: fitting there", {FigletFit::kSmushing, Rules({1})}, false, {&a, &b, &b}, {" /|\\|\\", "/ |/|/"}},
      {"universal smushing", {FigletFit::kSmushing, 0}, false, {&a, &b}, {" /|\\", "/ |/"}},
      {"a glyph one column wide does not smush", {FigletFit::kSmushing, 0}, false, {&a, &narrow}, {" /||", "/ ||"}},
      {"right to left, the later glyph on the left", {FigletFit::kFitting, 0}, true, {&b, &a}, {" /||\\", "/ ||/"}},
  };
  for (const Case& c : cases) {
    // The 2 is the height of every glyph above. The limit of 100 is far beyond any of these lines,
    // so a false from Add here is a failure of the layout, not of the width.
    FigletLine line(2, c.axis, c.rightToLeft);
    for (const Glyph* glyph : c.glyphs) EXPECT_TRUE(line.Add(*glyph, 100)) << c.name;
    EXPECT_EQ(RowsOf(line), c.expected) << c.name;
  }
  // The limit is on the whole line after the glyph is added, and may be reached exactly: 4 fits in
  // 4, but 4 + 4 = 8 does not fit in 7. A refused glyph must leave the line as it was.
  FigletLine line(2, {FigletFit::kFull, 0}, false);
  EXPECT_TRUE(line.Add(a, 4));
  EXPECT_FALSE(line.Add(b, 7)) << "wider than the limit";
  EXPECT_EQ(line.Width(), 4) << "unchanged";
}

std::vector<std::string> RowsOf(const Glyph& glyph) {
  std::vector<std::string> rows;
  for (int row = 0; row < glyph.height; ++row) {
    std::string text;
    // Only the character byte is compared; unlike the version for a line, this one does not show a
    // hardblank as '$'.
    for (int column = 0; column < glyph.width; ++column) text += static_cast<char>(glyph.At(row, column) & 0xFF);
    rows.push_back(text);
  }
  return rows;
}

TEST(FigletStackTest, LinesMeetByTheVerticalLayout) {
  struct Case {
    const char* name;
    FigletAxis axis;
    std::vector<std::string> above, below, expected;
  };
  // Fitting takes out the blank rows at the end of the upper line and at the start of the lower: 2
  // + 2 - 2 = 2 rows in the second case. Smushing then overlaps one row more, if every column
  // allows it.
  const std::vector<Case> cases = {
      {"full height", {FigletFit::kFull, 0}, {"ab", "  "}, {"  ", "cd"}, {"ab", "  ", "  ", "cd"}},
      {"fitting: the shared blank rows go", {FigletFit::kFitting, 0}, {"ab", "  "}, {"  ", "cd"}, {"ab", "cd"}},
      {"a line rises no higher than its own height", {FigletFit::kFitting, 0}, {"ab", "  ", "  "}, {"  "}, {"ab", "  ", "  "}},
      {"rule 4: - over _ is =", {FigletFit::kSmushing, Rules({4})}, {"-_"}, {"_-"}, {"=="}},
      {"universal: the lower line wins", {FigletFit::kSmushing, 0}, {"ab"}, {"cd"}, {"cd"}},
      {"no rule applies: fitted", {FigletFit::kSmushing, Rules({1})}, {"ab"}, {"cd"}, {"ab", "cd"}},
  };
  for (const Case& c : cases) {
    // A fresh stack for each case; the order of the Add calls is the order from top to bottom.
    FigletStack stack(c.axis);
    stack.Add(GlyphOf(c.above));
    stack.Add(GlyphOf(c.below));
    EXPECT_EQ(RowsOf(stack.Picture()), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace tessalum::test
