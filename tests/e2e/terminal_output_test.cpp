// The real terminal backend as a user sees it: every code page 437 glyph and every PC colour
// attribute on a 256-colour terminal (its basic colours set to the VGA palette) and on an 8-colour
// one (bright by bold), the cursor, the pointer, the bell, and a terminal too small for the screen,
// resized back and made larger.
#include <gtest/gtest.h>

#include <array>

#include "platform/terminal/pc_colours.h"
#include "platform/text/code_page_437.h"
#include "tests/e2e/support/pty_terminal.h"

namespace tessalum::e2e {
namespace {

// The terminal colours the 16 PC colours become (PC order blue-green-red, terminal red-green-blue).
constexpr std::array<int, 16> kAnsi16 = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
// Swaps bits 0 and 2 of the PC colour: 1 becomes 4, 3 becomes 6, and 5 stays 5. There is no bright
// half, so the index is masked with 7 and brightness is checked as bold.
constexpr std::array<int, 8> kAnsi8 = {0, 4, 2, 6, 1, 5, 3, 7};

// Packs the colour as 0xRRGGBB, the layout CellColour::Rgb returns, so the two compare as plain
// integers: AA, 55, 00 gives 0xAA5500.
uint32_t VgaRgb(int pc) {
  const Rgb colour = VgaColour(pc);
  return (uint32_t{colour.red} << 16) | (uint32_t{colour.green} << 8) | colour.blue;
}

PtyOptions WithTerm(const std::string& term, int rows = 25, int columns = 80) {
  PtyOptions options;
  options.term = term;
  options.rows = rows;
  options.columns = columns;
  return options;
}

// True once three cells far apart have arrived: code 1, code 255 (the last of the glyph grid) and
// the B among the blink samples in row 9. An empty cell reads as U+0020, so a blank screen matches
// none of them.
bool SampleShown(const PtyTerminal& terminal) {
  return terminal.CellChar(1, 2) == U'\u263A' && terminal.CellChar(16, 16) == U'\u00A0' &&
         terminal.CellChar(9, 24) == U'B';
}

// The sample draws the codes as a 16 x 16 grid from the top left corner: code 65 is in row 65 / 16
// + 1 = 5, column 65 % 16 + 1 = 2.
void ExpectAllGlyphs(const PtyTerminal& terminal) {
  for (int code = 0; code < 256; ++code) {
    const int row = code / 16 + 1, column = code % 16 + 1;
    EXPECT_EQ(terminal.CellChar(row, column), Cp437ToUnicode(static_cast<uint8_t>(code))) << "code " << code;
  }
  // Glyphs a user knows by sight, independent of the table.
  const std::pair<int, char32_t> known[] = {
      {0, U' '}, {1, U'\u263A'}, {4, U'\u2666'}, {24, U'\u2191'}, {25, U'\u2193'}, {26, U'\u2192'}, {27, U'\u2190'}, {65, U'A'}, {127, U'\u2302'}, {176, U'\u2591'}, {177, U'\u2592'}, {178, U'\u2593'}, {196, U'\u2500'}, {205, U'\u2550'}, {219, U'\u2588'}, {225, U'\u00DF'}, {255, U'\u00A0'}};
  for (const auto& [code, glyph] : known)
    EXPECT_EQ(terminal.CellChar(code / 16 + 1, code % 16 + 1), glyph) << "code " << code;
}

TEST(TerminalOutput, AllGlyphsAndColoursOnA256ColourTerminal) {
  PtyTerminal terminal(TestTool("glyph_sample"), {}, WithTerm("xterm-256color"));
  ASSERT_TRUE(terminal.WaitFor([&] { return SampleShown(terminal); })) << terminal.ScreenText(1);
  ExpectAllGlyphs(terminal);
  // The terminal's 16 colours are set to the VGA palette (brown, dark grey, bright blue, yellow).
  const std::string& bytes = terminal.AllOutputBytes();
  // The entry is the terminal's number, not the PC's: brown is PC 6 but entry 3, bright blue PC 9
  // but entry 12, yellow PC 14 but entry 11.
  for (const char* entry : {"\x1b]4;3;rgb:AA/55/00\x1b\\", "\x1b]4;8;rgb:55/55/55\x1b\\",
                            "\x1b]4;12;rgb:55/55/FF\x1b\\", "\x1b]4;11;rgb:FF/FF/55\x1b\\"})
    EXPECT_NE(bytes.find(entry), std::string::npos) << entry;
  EXPECT_EQ(terminal.CellForeground(1, 1).index, kAnsi16[7]);
  EXPECT_EQ(terminal.CellBackground(1, 1).index, kAnsi16[0]);
  // The sample shows attribute background * 16 + foreground at row background + 1, column 21 +
  // foreground, so 0x1E is in row 2, column 35. Backgrounds stop at 7 because the attribute's top
  // bit means blink.
  for (int background = 0; background < 8; ++background) {
    for (int foreground = 0; foreground < 16; ++foreground) {
      const int row = background + 1, column = 21 + foreground;
      EXPECT_EQ(terminal.CellChar(row, column), U'X');
      EXPECT_EQ(terminal.CellForeground(row, column).index, kAnsi16[foreground]) << row << "," << column;
      EXPECT_EQ(terminal.CellBackground(row, column).index, kAnsi16[background]) << row << "," << column;
      // Shown in the VGA's own colours.
      EXPECT_EQ(terminal.CellForeground(row, column).Rgb(), VgaRgb(foreground)) << row << "," << column;
      EXPECT_EQ(terminal.CellBackground(row, column).Rgb(), VgaRgb(background)) << row << "," << column;
      EXPECT_FALSE(terminal.CellBold(row, column));
      EXPECT_FALSE(terminal.CellBlink(row, column));
    }
  }
  // Bit 7 blinks; the colours stay those of the low seven bits.
  EXPECT_TRUE(terminal.CellBlink(9, 21));
  // Yellow on red with bit 7 set, 0xCE. Were that bit taken as a bright background, the index
  // would be kAnsi16[12] = 9 instead of kAnsi16[4] = 1.
  EXPECT_EQ(terminal.CellForeground(9, 23).index, kAnsi16[14]);
  EXPECT_EQ(terminal.CellBackground(9, 23).index, kAnsi16[4]);
  EXPECT_TRUE(terminal.CellBlink(9, 24));
  EXPECT_EQ(terminal.CellBackground(9, 24).index, kAnsi16[7]);
  EXPECT_FALSE(terminal.CellBlink(9, 25));
}

TEST(TerminalOutput, AllGlyphsAndColoursOnAnEightColourTerminalWithBoldForBright) {
  PtyTerminal terminal(TestTool("glyph_sample"), {}, WithTerm("xterm"));
  ASSERT_TRUE(terminal.WaitFor([&] { return SampleShown(terminal); })) << terminal.ScreenText(1);
  ExpectAllGlyphs(terminal);
  EXPECT_EQ(terminal.AllOutputBytes().find("\x1b]4;"), std::string::npos) << "this one cannot set colours";
  for (int background = 0; background < 8; ++background) {
    for (int foreground = 0; foreground < 16; ++foreground) {
      const int row = background + 1, column = 21 + foreground;
      // The colour comes from the low three bits and the brightness from bold: yellow, 14, is 14 &
      // 7 = 6, terminal colour 3, plus bold.
      EXPECT_EQ(terminal.CellForeground(row, column).index, kAnsi8[foreground & 7]) << row << "," << column;
      EXPECT_EQ(terminal.CellBackground(row, column).index, kAnsi8[background]) << row << "," << column;
      EXPECT_EQ(terminal.CellBold(row, column), foreground >= 8) << row << "," << column;
    }
  }
  EXPECT_TRUE(terminal.CellBlink(9, 22));
  EXPECT_TRUE(terminal.CellBold(9, 22));
  EXPECT_FALSE(terminal.CellBold(9, 21));
}

TEST(TerminalOutput, TerminalWithoutColoursShowsTheMonochromeRules) {
  PtyTerminal terminal(TestTool("glyph_sample"), {}, WithTerm("vt100"));
  ASSERT_TRUE(terminal.WaitFor([&] { return SampleShown(terminal); })) << terminal.ScreenText(1);
  ExpectAllGlyphs(terminal);
  EXPECT_TRUE(terminal.CellForeground(1, 1).isDefault);
  EXPECT_TRUE(terminal.CellBackground(1, 1).isDefault);
  // The row is the attribute's high digit + 1 and the column its low digit + 21, so 0x08 is at row
  // 1, column 29. An invisible cell must hold a blank, since an X would show in the default
  // colour.
  EXPECT_EQ(terminal.CellChar(1, 21), U' ') << "0x00 is invisible";
  EXPECT_EQ(terminal.CellChar(1, 29), U' ') << "0x08 is invisible";
  EXPECT_TRUE(terminal.CellUnderline(1, 22)) << "0x01 is underlined";
  EXPECT_FALSE(terminal.CellUnderline(1, 23));
  EXPECT_TRUE(terminal.CellBold(1, 36)) << "0x0F is intense";
  EXPECT_TRUE(terminal.CellReverse(8, 21)) << "0x70 is reverse video";
  EXPECT_EQ(terminal.CellChar(8, 21), U'X');
  EXPECT_FALSE(terminal.CellReverse(8, 22));
  EXPECT_TRUE(terminal.CellBlink(9, 21));
  EXPECT_EQ(terminal.CellChar(9, 24), U'B') << "0xF0 is reverse and blinks";
  EXPECT_TRUE(terminal.CellReverse(9, 24));
  terminal.Send("q");
  EXPECT_EQ(terminal.WaitExit(), 0);
}

TEST(TerminalOutput, CursorAtItsBiosPositionAndShape) {
  PtyTerminal terminal(TestTool("glyph_sample"), {}, WithTerm("xterm-256color"));
  // The cursor's show, move and shape may come in separate reads of one frame: wait for all of it.
  terminal.WaitFor(
      [&] {
        // The result of this wait is not checked; the separate checks below then tell which of
        // position, shape or visibility is wrong.
        return SampleShown(terminal) && terminal.CursorVisible() && terminal.CursorRow() == 21 &&
               terminal.CursorColumn() == 6 && terminal.Cursor() == CursorShape::kUnderline;
      },
      20s);
  ASSERT_TRUE(SampleShown(terminal) && terminal.CursorVisible());
  EXPECT_EQ(terminal.CursorRow(), 21);
  EXPECT_EQ(terminal.CursorColumn(), 6);
  EXPECT_EQ(terminal.Cursor(), CursorShape::kUnderline);

  PtyTerminal probe(TestTool("terminal_probe"), {}, WithTerm("xterm-256color"));
  ASSERT_TRUE(probe.WaitForText("probe ready", 20s));
  EXPECT_FALSE(probe.CursorVisible());
  probe.Send("b");
  probe.WaitFor(
      [&] {
        return probe.CursorVisible() && probe.Cursor() == CursorShape::kBlock && probe.CursorRow() == 10 &&
               probe.CursorColumn() == 20;
      },
      20s);
  ASSERT_TRUE(probe.CursorVisible());
  EXPECT_EQ(probe.Cursor(), CursorShape::kBlock);
  EXPECT_EQ(probe.CursorRow(), 10);
  EXPECT_EQ(probe.CursorColumn(), 20);
  probe.Send("u");
  ASSERT_TRUE(probe.WaitFor([&] { return probe.Cursor() == CursorShape::kUnderline; }, 20s));
  probe.Send("h");
  ASSERT_TRUE(probe.WaitFor([&] { return !probe.CursorVisible(); }, 20s));
}

TEST(TerminalOutput, TooSmallTerminalShowsTheMessageUntilItIsLargeEnough) {
  // WithTerm takes rows first, while the message names columns first: 20, 60 reads as 60 x 20.
  PtyTerminal terminal(TestTool("glyph_sample"), {}, WithTerm("xterm-256color", 20, 60));
  ASSERT_TRUE(terminal.WaitForText("Tessalum needs 80 x 25; this terminal is 60 x 20."));
  EXPECT_EQ(terminal.ScreenText(2).find_first_not_of(' '), std::string::npos);
  terminal.Resize(25, 79);
  ASSERT_TRUE(terminal.WaitForText("this terminal is 79 x 25."));
  terminal.Resize(25, 80);
  ASSERT_TRUE(terminal.WaitFor([&] { return SampleShown(terminal); }));
  ExpectAllGlyphs(terminal);
  // The program kept running all along: it still waits for its key.
  EXPECT_FALSE(terminal.Exited());
  terminal.Send("q");
  EXPECT_EQ(terminal.WaitExit(), 0);
}

TEST(TerminalOutput, LargerTerminalShowsTheScreenAtTheTopLeftAndEveryResizeRedraws) {
  PtyTerminal terminal(TestTool("glyph_sample"), {}, WithTerm("xterm-256color", 30, 100));
  ASSERT_TRUE(terminal.WaitFor([&] { return SampleShown(terminal); }));
  ExpectAllGlyphs(terminal);
  // Column 81 and row 26 are the first outside the 80 x 25 screen. A default background means they
  // were left unpainted, as black drawn by the program would have an index.
  EXPECT_TRUE(terminal.CellBackground(1, 81).isDefault);
  EXPECT_TRUE(terminal.CellBackground(26, 1).isDefault);
  const size_t before = terminal.AllOutputBytes().size();
  terminal.Resize(40, 120);
  // The glyphs were already right before the resize, so the cells alone could pass without a
  // redraw; the growth in output shows one. Settle then reads the rest, as the count can be
  // reached halfway through.
  ASSERT_TRUE(terminal.WaitFor([&] { return terminal.AllOutputBytes().size() > before + 2000; }));
  terminal.Settle();
  ExpectAllGlyphs(terminal);
  EXPECT_EQ(terminal.CellForeground(8, 36).index, kAnsi16[15]);
}

TEST(TerminalOutput, OnlyChangedCellsAreSent) {
  PtyTerminal probe(TestTool("terminal_probe"), {}, WithTerm("xterm-256color"));
  ASSERT_TRUE(probe.WaitForText("probe ready"));
  probe.Send("w");
  ASSERT_TRUE(probe.WaitFor([&] { return probe.CellChar(12, 40) == U'A'; }));
  // Late bytes of the first change must be in before the size is taken, or they would count
  // towards the second.
  probe.Settle();
  const size_t before = probe.AllOutputBytes().size();
  probe.Send("w");
  ASSERT_TRUE(probe.WaitFor([&] { return probe.CellChar(12, 40) == U'B'; }));
  probe.Settle();
  // The key line (row 2) and the one cell: nothing else, and nothing while idle.
  const std::string sent = probe.AllOutputBytes().substr(before);
  EXPECT_LT(sent.size(), 80u) << sent;
  EXPECT_EQ(sent.find("\x1b[2J"), std::string::npos);
  EXPECT_EQ(probe.ScreenText(1).substr(0, 11), "probe ready");
}

TEST(TerminalOutput, KeysTypedDuringASleepWaitInTheTypeAheadBuffer) {
  PtyTerminal probe(TestTool("terminal_probe"), {}, WithTerm("xterm-256color"));
  ASSERT_TRUE(probe.WaitForText("probe ready"));
  probe.Send("s");
  // 73 is the hexadecimal code of s. Seeing it shows that the probe has taken that key, so the two
  // w that follow are typed ahead.
  ASSERT_TRUE(probe.WaitForText("key 73"));
  probe.Send("ww");
  ASSERT_TRUE(probe.WaitForText("slept"));
  // Each w moves the cell one letter on, A then B, so B shows that neither key was lost.
  ASSERT_TRUE(probe.WaitFor([&] { return probe.CellChar(12, 40) == U'B'; }));
}

TEST(TerminalOutput, BellAndMousePointer) {
  PtyTerminal probe(TestTool("terminal_probe"), {}, WithTerm("xterm-256color"));
  ASSERT_TRUE(probe.WaitForText("probe ready"));
  EXPECT_TRUE(probe.PrivateMode(1003));
  EXPECT_TRUE(probe.PrivateMode(1006));
  probe.Send("g");
  ASSERT_TRUE(probe.WaitFor([&] { return probe.BellCount() == 1; }));
  // The pointer at row 1, column 3 shows the cell's colours exchanged (yellow on blue there).
  probe.Send("m");
  ASSERT_TRUE(probe.WaitForText("key 6D"));
  // An SGR mouse report: 35 is 32 for motion plus 3 for no button, then column 3 and row 1, both
  // 1-based. The probe counts from 0 with 8 units to a cell, so column 3 becomes (3 - 1) * 8 = 16
  // and row 1 becomes 0.
  probe.Send("\x1b[<35;3;1M");
  ASSERT_TRUE(probe.WaitForText("mouse 16 0 0"));
  // The exchange takes in the three low colour bits and leaves the bright bit with the foreground:
  // 0x1E, yellow on blue, becomes 0x69, so the background is PC 6 (brown) and the foreground PC 9
  // (bright blue).
  ASSERT_TRUE(probe.WaitFor([&] { return probe.CellBackground(1, 3).index == kAnsi16[6]; }));
  EXPECT_EQ(probe.CellForeground(1, 3).index, kAnsi16[9]);
  EXPECT_EQ(probe.CellChar(1, 3), U'o');
  EXPECT_EQ(probe.CellBackground(1, 4).index, kAnsi16[1]);
  probe.Send("n");
  ASSERT_TRUE(probe.WaitFor([&] { return probe.CellBackground(1, 3).index == kAnsi16[1]; }));
}

}  // namespace
}  // namespace tessalum::e2e
