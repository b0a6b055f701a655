// Text at the cursor and text windows: wrapping into the next row, KeepAttribute, the cursor left
// where it was, and the slicing of lines into the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/direct_output.h"
#include "console/screen_cells.h"
#include "console/text_output.h"
#include "tests/console/screen_pattern.h"

namespace tessalum {
namespace {

// From column 75 six characters fit up to column 80, so the remaining four go to row 6, columns 1
// to 4. The cell after the last one must keep its blank and its 0x07, and the cursor must still be
// at row 5, column 75.
TEST(PrintAtCursor, ContinuesInTheNextRowAndLeavesTheCursor) {
  test::Rig rig;
  MoveCursor(rig.console, 5, 75);
  PrintAtCursor(rig.console, "0123456789", 0x4F);
  EXPECT_EQ(rig.Text(5, 75, 6), "012345");
  EXPECT_EQ(rig.Text(6, 1, 4), "6789");
  EXPECT_EQ(rig.Attr(5, 75), 0x4F);
  EXPECT_EQ(rig.Attr(6, 4), 0x4F);
  EXPECT_EQ(rig.Char(6, 5), ' ');
  EXPECT_EQ(rig.Attr(6, 5), 0x07);
  EXPECT_EQ(CursorRow(rig.console), 5);
  EXPECT_EQ(CursorColumn(rig.console), 75);
}

// Both spellings of "keep" must behave alike, because callers may pass the attribute as an
// unsigned 255 or as a signed -1. The pattern gives the cells known attributes to compare with
// after the write.
TEST(PrintAtCursor, KeepAttributeAs255OrMinusOneKeepsTheCellsColours) {
  for (int16_t keep : {int16_t{255}, int16_t{-1}}) {
    test::Rig rig;
    test::FillPattern(rig);
    MoveCursor(rig.console, 10, 20);
    PrintAtCursor(rig.console, "keep", keep);
    EXPECT_EQ(rig.Text(10, 20, 4), "keep");
    for (int column = 20; column < 24; ++column) EXPECT_EQ(rig.Attr(10, column), test::PatternAttr(10, column));
  }
}

TEST(PrintAtCursor, EmptyTextWritesNothing) {
  test::Rig rig;
  test::FillPattern(rig);
  // The whole screen memory is compared, so a stray write in any cell would show, not just one
  // near the cursor.
  const test::ScreenMemory before = test::ScreenMemoryOf(rig);
  MoveCursor(rig.console, 3, 3);
  PrintAtCursor(rig.console, "", 0x4F);
  EXPECT_EQ(test::ScreenMemoryOf(rig), before);
}

// Two pages are involved: the position comes from the cursor of the active page, 1, while the
// characters go into page 0.
TEST(PrintAtCursor, WritesPageZeroAtTheActivePagesCursor) {
  test::Rig rig;
  rig.pc.memory.Poke(bda::kActivePage, 1);
  rig.pc.video.SetCursorPosition(1, 2, 3);  // row 3, column 4 on page 1
  // Page 0 gets a different cursor position, so reading the wrong page's cursor would put the text
  // elsewhere.
  rig.pc.video.SetCursorPosition(0, 20, 20);
  PrintAtCursor(rig.console, "pg", 0x1E);
  EXPECT_EQ(rig.Text(3, 4, 2), "pg");
  // Page 1 starts 4096 bytes into screen memory; its cell at the same position must still be
  // blank.
  EXPECT_EQ(rig.pc.memory.ScreenByte(4096 + test::Rig::Offset(3, 4)), ' ');
}

// The start is a one-based character position: 4 turns "abcdefghijkl" into "defghi" and "short"
// into "rt" plus four blanks. A start beyond a line's end, such as 40, gives a blank row.
TEST(PrintTextWindow, ShowsOneSliceOfEachLinePaddedWithBlanks) {
  struct Case {
    int16_t start;
    std::vector<std::string> rows;  // what the three window rows show, six cells each
  };
  const std::vector<std::string> lines = {"abcdefghijkl", "short", "", "0123456789"};
  const Case cases[] = {
      {1, {"abcdef", "short ", "      "}},
      {4, {"defghi", "rt    ", "      "}},
      {6, {"fghijk", "      ", "      "}},
      {40, {"      ", "      ", "      "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    test::Rig rig;
    test::FillPattern(rig);
    MoveCursor(rig.console, 8, 30);
    // Four lines are given but only three rows requested, so "0123456789" must not appear in row
    // 11.
    PrintTextWindow(rig.console, lines, 3, c.start, 6, 0x70);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(rig.Text(8 + i, 30, 6), c.rows[static_cast<std::size_t>(i)]);
      EXPECT_EQ(rig.Attr(8 + i, 35), 0x70);
      // The window's edges are not crossed.
      EXPECT_EQ(rig.Char(8 + i, 29), test::PatternChar(8 + i, 29));
      EXPECT_EQ(rig.Char(8 + i, 36), test::PatternChar(8 + i, 36));
    }
    EXPECT_EQ(rig.Char(11, 30), test::PatternChar(11, 30));
    EXPECT_EQ(CursorRow(rig.console), 8);
    EXPECT_EQ(CursorColumn(rig.console), 30);
  }
}

// A width of 200 starting at character 11 shows indexes 10 to 209 of the line: 80 cells in row 3,
// 80 in row 4 and 40 in row 5. Column 41 of row 5 is the first cell that must stay as it was.
TEST(PrintTextWindow, RowsWiderThanTheScreenGoOnInTheNextRowsCells) {
  test::Rig rig;
  test::FillPattern(rig);
  std::string line;
  for (int i = 0; i < 300; ++i) line += static_cast<char>('a' + i % 26);
  const std::vector<std::string> lines = {line};
  MoveCursor(rig.console, 3, 1);
  PrintTextWindow(rig.console, lines, 1, 11, 200, 0x1E);
  EXPECT_EQ(rig.Text(3, 1, 80), line.substr(10, 80));
  EXPECT_EQ(rig.Text(4, 1, 80), line.substr(90, 80));
  EXPECT_EQ(rig.Text(5, 1, 40), line.substr(170, 40));
  EXPECT_EQ(rig.Attr(5, 40), 0x1E);
  EXPECT_EQ(rig.Char(5, 41), test::PatternChar(5, 41));
}

TEST(PrintTextWindow, StartsAtTheFirstLineGivenAndKeepsColoursOnRequest) {
  test::Rig rig;
  test::FillPattern(rig);
  const std::vector<std::string> lines = {"zero", "one", "two"};
  MoveCursor(rig.console, 2, 1);
  // The span starts at "one", leaving two lines for three rows; the third row must be blanked
  // without reading beyond the span.
  PrintTextWindow(rig.console, std::span(lines).subspan(1), 3, 1, 5, KeepAttribute);
  EXPECT_EQ(rig.Text(2, 1, 5), "one  ");
  EXPECT_EQ(rig.Text(3, 1, 5), "two  ");
  EXPECT_EQ(rig.Text(4, 1, 5), "     ");  // past the array's end
  EXPECT_EQ(rig.Attr(3, 2), test::PatternAttr(3, 2));
}

}  // namespace
}  // namespace tessalum
