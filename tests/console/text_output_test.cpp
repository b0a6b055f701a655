// Console text output: colours, cursor moves with omitted values, printing that wraps and scrolls,
// line breaks, clearing, cursor visibility and the bell.
#include <gtest/gtest.h>

#include "console/text_output.h"
#include "tests/console/screen_pattern.h"

namespace tessalum {
namespace {

TEST(SetColours, ComposesTheAttributeAndKeepsAnOmittedColour) {
  struct Case {
    std::optional<int16_t> foreground, background;
    uint8_t expected;
  };
  // The foreground fills bits 0 to 3 and the background bits 4 to 6; a foreground of 16 or more
  // also sets the blink bit 7. So 30 on 1 is 16 + 14 on 1: 0x80 | 0x10 | 0x0E = 0x9E.
  const Case cases[] = {
      {15, 3, 0x3F},
      {14, std::nullopt, 0x3E},
      {std::nullopt, 1, 0x1E},
      {30, 1, 0x9E},
      {std::nullopt, 2, 0xAE},  // the kept foreground keeps its blink
      {7, 8, 0x07},             // background 8 loses its high bit
      {std::nullopt, std::nullopt, 0x07},
  };
  // One rig serves all cases because an omitted colour comes from the case before. The order of
  // the rows is therefore part of the expected values.
  test::Rig rig;
  for (const Case& c : cases) {
    SetColours(rig.console, c.foreground, c.background);
    EXPECT_EQ(rig.console.textAttribute, c.expected);
  }
}

TEST(MoveCursor, AnOmittedValueKeepsTheCurrentOne) {
  test::Rig rig;
  MoveCursor(rig.console, 12, 40);
  MoveCursor(rig.console, std::nullopt, 7);
  EXPECT_EQ(CursorRow(rig.console), 12);
  EXPECT_EQ(CursorColumn(rig.console), 7);
  MoveCursor(rig.console, 3, std::nullopt);
  EXPECT_EQ(CursorRow(rig.console), 3);
  EXPECT_EQ(CursorColumn(rig.console), 7);
  // One bad value cancels the whole move: the valid column 1 here and the valid row 1 in the next
  // call are not applied either.
  MoveCursor(rig.console, 26, 1);  // off the screen: ignored
  MoveCursor(rig.console, 1, 0);
  EXPECT_EQ(CursorRow(rig.console), 3);
  EXPECT_EQ(CursorColumn(rig.console), 7);
}

TEST(PrintText, WritesInTheCurrentColoursAndAdvances) {
  test::Rig rig;
  SetColours(rig.console, 14, 3);
  MoveCursor(rig.console, 3, 42);
  PrintText(rig.console, "\xC9");
  EXPECT_EQ(rig.Char(3, 42), 0xC9);
  EXPECT_EQ(rig.Attr(3, 42), 0x3E);
  EXPECT_EQ(CursorRow(rig.console), 3);
  EXPECT_EQ(CursorColumn(rig.console), 43);
  // The -1 asks for a line break after the text, which takes the cursor to column 1 of the next
  // row.
  PrintText(rig.console, "ab", -1);
  EXPECT_EQ(rig.Text(3, 43, 2), "ab");
  EXPECT_EQ(CursorRow(rig.console), 4);
  EXPECT_EQ(CursorColumn(rig.console), 1);
}

TEST(PrintText, WrapsAtTheLastColumn) {
  test::Rig rig;
  MoveCursor(rig.console, 7, 78);
  // Columns 78 to 80 take "wxy", and 'z' starts row 8, leaving the cursor at column 2.
  PrintText(rig.console, "wxyz");
  EXPECT_EQ(rig.Text(7, 78, 3), "wxy");
  EXPECT_EQ(rig.Char(8, 1), 'z');
  EXPECT_EQ(CursorRow(rig.console), 8);
  EXPECT_EQ(CursorColumn(rig.console), 2);
}

TEST(PrintText, ScrollsUpWhenTheCursorLeavesTheLastRow) {
  struct Case {
    const char* name;
    int column;
    const char* text;
    int16_t lineBreak;
    int scrolled;  // rows the screen moved up
    int cursorColumn;
  };
  // Filling column 80 wraps at once: "end" from column 78 scrolls and leaves the cursor at column
  // 1, with no further character needed. A line feed alone keeps the column, so the cursor stays
  // at 4 after "end".
  const Case cases[] = {
      {"text that stays on the row", 1, "end", 0, 0, 4},
      {"line break on the last row", 1, "end", -1, 1, 1},
      {"text past the last column", 79, "end", 0, 1, 2},
      {"text filling the last cell", 78, "end", 0, 1, 1},
      {"line feed", 1, "end\n", 0, 1, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::Rig rig;
    test::FillPattern(rig);
    SetColours(rig.console, 0, 4);
    MoveCursor(rig.console, 25, static_cast<int16_t>(c.column));
    PrintText(rig.console, c.text, c.lineBreak);
    EXPECT_EQ(CursorRow(rig.console), 25);
    EXPECT_EQ(CursorColumn(rig.console), c.cursorColumn);
    // Row 1 shows what row 1 + scrolled showed; a fresh bottom row is blank in the colours.
    EXPECT_EQ(rig.Char(1, 1), test::PatternChar(1 + c.scrolled, 1));
    EXPECT_EQ(rig.Attr(1, 1), test::PatternAttr(1 + c.scrolled, 1));
    if (c.scrolled == 1) {
      EXPECT_EQ(rig.Char(24, 40), test::PatternChar(25, 40));
      // Column 40 is clear of the printed text in every case, so it shows the scroll's own fill:
      // foreground 0 on background 4 is 0x40, where the pattern had 0x14.
      EXPECT_EQ(rig.Attr(25, 40), 0x40);
    }
  }
}

TEST(PrintText, ControlCharactersActAsOnAConsole) {
  test::Rig rig;
  MoveCursor(rig.console, 4, 10);
  // Traced from column 10: the backspace returns to column 11, so 'c' replaces 'b'. The carriage
  // return puts 'd' in column 1, and the line feed goes down without changing the column, so 'e'
  // lands in column 2. The last code rings the bell.
  PrintText(rig.console, "ab\bc\rd\ne\a");
  EXPECT_EQ(rig.Text(4, 10, 2), "ac");
  EXPECT_EQ(rig.Char(4, 1), 'd');
  EXPECT_EQ(rig.Char(5, 2), 'e');
  EXPECT_EQ(rig.host.bells, 1);
}

TEST(ClearScreen, BlanksInTheCurrentColoursAndHomesTheCursor) {
  test::Rig rig;
  test::FillPattern(rig);
  SetColours(rig.console, 7, 1);
  // Starts away from row 1, column 1, so that the homing checked below must come from the clear.
  MoveCursor(rig.console, 9, 9);
  ClearScreen(rig.console);
  for (int row : {1, 13, 25})
    for (int column : {1, 40, 80}) {
      EXPECT_EQ(rig.Char(row, column), ' ');
      EXPECT_EQ(rig.Attr(row, column), 0x17);
    }
  EXPECT_EQ(CursorRow(rig.console), 1);
  EXPECT_EQ(CursorColumn(rig.console), 1);
}

TEST(ShowCursor, HidesAndShowsWithoutChangingOutput) {
  test::Rig rig;
  ShowCursor(rig.console, false);
  // Bit 5 of the start line is what turns the text cursor off. After showing, the start line must
  // be exactly 6, so the bit is clear again.
  EXPECT_NE(rig.pc.video.GetCursor(0).startLine & 0x20, 0);
  MoveCursor(rig.console, 2, 2);
  PrintText(rig.console, "hidden");
  EXPECT_EQ(rig.Text(2, 2, 6), "hidden");
  ShowCursor(rig.console, true);
  EXPECT_EQ(rig.pc.video.GetCursor(0).startLine, 6);
  EXPECT_EQ(rig.pc.video.GetCursor(0).endLine, 7);
}

TEST(SetTextMode, SelectsTheColourTextMode) {
  test::Rig rig;
  // Mode 7 is monochrome text; starting from it means the mode 3 read back must come from the
  // call.
  rig.pc.memory.Poke(bda::kVideoMode, 7);
  SetTextMode(rig.console);
  EXPECT_EQ(rig.pc.video.GetMode().mode, 3);
  EXPECT_EQ(rig.pc.video.GetMode().columns, 80);
}

TEST(Beep, SoundsTheBell) {
  test::Rig rig;
  Beep(rig.console);
  Beep(rig.console);
  EXPECT_EQ(rig.host.bells, 2);
}

}  // namespace
}  // namespace tessalum
