// The help viewer over generated help files: the window and its scroll bars as opened, the rows
// shown after each key of the table (short files, a 1,000-line file, every kind of line end, TABs),
// the thumbs, sideways scrolling and its limits, closing that gives the screen back cell for cell
// with the pointer shown again, and the message for a missing help file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "help/help_keys.h"
#include "tests/help/help_rig.h"

namespace tessalum {
namespace {

using test::Ending;
using test::HelpRig;
using test::NumberedLines;
using test::NumberedRows;

struct PagingCase {
  const char* label;
  std::string file;
  std::vector<uint8_t> keys;
  std::vector<std::string> rows;
};

std::vector<std::string> Rows(std::vector<std::string> texts) {
  texts.resize(15);
  return texts;
}

const std::vector<PagingCase> kPagingCases = {
    {"FiveLinesOpened", NumberedLines(5), {}, NumberedRows(1, 5)},
    {"FiveLinesDownPageDownUp", NumberedLines(5), {scan::kDown, scan::kPageDown, scan::kUp}, NumberedRows(1, 5)},
    {"FiveLinesHomePageUp", NumberedLines(5), {scan::kHome, scan::kPageUp}, NumberedRows(1, 5)},
    {"FiveLinesEnd", NumberedLines(5), {scan::kEnd}, NumberedRows(1, 5)},
    {"FifteenLinesDown", NumberedLines(15), {scan::kDown}, NumberedRows(1, 15)},
    {"FifteenLinesPageDown", NumberedLines(15), {scan::kPageDown}, NumberedRows(1, 15)},
    {"ThousandPageDown", NumberedLines(1000), {scan::kPageDown}, NumberedRows(16, 30)},
    {"ThousandTwoPagesDownOneUp", NumberedLines(1000), {scan::kPageDown, scan::kPageDown, scan::kPageUp},
     NumberedRows(16, 30)},
    {"ThousandPageUpAtTop", NumberedLines(1000), {scan::kPageUp}, NumberedRows(1, 15)},
    {"ThousandDownThreeUpOne", NumberedLines(1000), {scan::kDown, scan::kDown, scan::kDown, scan::kUp},
     NumberedRows(3, 17)},
    {"ThousandUpAtTop", NumberedLines(1000), {scan::kUp}, NumberedRows(1, 15)},
    {"ThousandEnd", NumberedLines(1000), {scan::kEnd}, NumberedRows(986, 1000)},
    {"ThousandEndThenDownAndPageDown", NumberedLines(1000), {scan::kEnd, scan::kDown, scan::kPageDown},
     NumberedRows(986, 1000)},
    {"ThousandEndThenUp", NumberedLines(1000), {scan::kEnd, scan::kUp}, NumberedRows(985, 999)},
    {"ThousandEndThenHome", NumberedLines(1000), {scan::kEnd, scan::kHome}, NumberedRows(1, 15)},
    {"PageDownIntoTheEndShowsTheLastPage", NumberedLines(20), {scan::kPageDown}, NumberedRows(6, 20)},
    {"CarriageReturnsOnly", NumberedLines(20, "\r"), {}, NumberedRows(1, 15)},
    {"CarriageReturnsOnlyEnd", NumberedLines(20, "\r"), {scan::kEnd}, NumberedRows(6, 20)},
    {"LineFeedsOnly", NumberedLines(20, "\n"), {}, NumberedRows(1, 15)},
    {"LineFeedsOnlyPageDown", NumberedLines(20, "\n"), {scan::kPageDown}, NumberedRows(6, 20)},
    {"MixedLineEndsAndNoFinalEnd", "one\r\ntwo\nthree\rfour", {}, Rows({"one", "two", "three", "four"})},
    {"EmptyLinesKept", "a\r\n\r\n\nb\r\rc\n", {}, Rows({"a", "", "", "b", "", "c"})},
    {"TabStopsEveryEightColumns", "A\tB\r\n12345678\tX\r\n\tY\r\n", {},
     Rows({"A       B", "12345678        X", "        Y"})},
    {"CtrlZAtTheEndDropped", "one\r\ntwo\x1A", {}, Rows({"one", "two"})},
};

TEST(HelpViewerTest, RowsShownAfterEachKey) {
  for (const PagingCase& c : kPagingCases) {
    SCOPED_TRACE(c.label);
    HelpRig help;
    help.WriteHelp(c.file);
    for (uint8_t key : c.keys) help.Key(key);
    ASSERT_EQ(help.Run(), Ending::kWaiting);
    EXPECT_EQ(help.ShownRows(), c.rows);
    EXPECT_EQ(help.Attr(test::kTextTop + 7, 40), 0x70);
  }
}

TEST(HelpViewerTest, WindowFrameScrollBarsAndShadowAsOpened) {
  HelpRig help;
  help.WriteHelp(NumberedLines(5));
  ASSERT_EQ(help.Run(), Ending::kWaiting);

  // Top border: the file name centred, the search hint from its third position.
  std::string top = help.Text(4, 6, 70);
  EXPECT_EQ(static_cast<uint8_t>(top.front()), 201);
  EXPECT_EQ(static_cast<uint8_t>(top.back()), 187);
  EXPECT_EQ(top.substr(2, 11), "[F3=Search]");
  EXPECT_EQ(top.substr(27, 13), " D:\\HELP.TXT ");
  EXPECT_EQ(static_cast<uint8_t>(top[13]), 205);
  for (int column = 6; column <= 75; ++column) EXPECT_EQ(help.Attr(4, column), 0x70) << column;

  // Left border in the window colours; the right border is the vertical bar in 0x07.
  for (int row = 5; row <= 19; ++row) {
    EXPECT_EQ(help.Char(row, 6), 186) << row;
    EXPECT_EQ(help.Attr(row, 6), 0x70) << row;
    const uint8_t bar = row == 5 ? 24 : row == 19 ? 25 : row == 6 ? test::kThumb : test::kShade;
    EXPECT_EQ(help.Char(row, 75), bar) << row;
    EXPECT_EQ(help.Attr(row, 75), 0x07) << row;
  }

  // Bottom border: the corners in the window colours, the horizontal bar between in 0x07.
  EXPECT_EQ(help.Char(20, 6), 200);
  EXPECT_EQ(help.Attr(20, 6), 0x70);
  EXPECT_EQ(help.Char(20, 7), 27);
  EXPECT_EQ(help.Char(20, 8), test::kThumb);
  for (int column = 9; column <= 73; ++column) EXPECT_EQ(help.Char(20, column), test::kShade) << column;
  EXPECT_EQ(help.Char(20, 74), 26);
  for (int column = 7; column <= 74; ++column) EXPECT_EQ(help.Attr(20, column), 0x07) << column;
  EXPECT_EQ(help.Char(20, 75), 188);
  EXPECT_EQ(help.Attr(20, 75), 0x70);

  // The shadow darkens what lies one row below and two columns right, keeping its characters.
  for (int column = 7; column <= 77; ++column) {
    EXPECT_EQ(help.Attr(21, column), 0x08) << column;
    EXPECT_EQ(help.Char(21, column), test::PatternChar(21, column)) << column;
  }
  for (int row = 5; row <= 20; ++row) {
    for (int column : {76, 77}) {
      EXPECT_EQ(help.Attr(row, column), 0x08) << row << "," << column;
      EXPECT_EQ(help.Char(row, column), test::PatternChar(row, column)) << row << "," << column;
    }
  }
  for (auto [row, column] : {std::pair{21, 6}, {4, 76}, {3, 6}, {22, 10}, {10, 5}, {10, 78}}) {
    EXPECT_EQ(help.Char(row, column), test::PatternChar(row, column)) << row << "," << column;
    EXPECT_EQ(help.Attr(row, column), test::PatternAttr(row, column)) << row << "," << column;
  }

  EXPECT_FALSE(help.rig.pc.mouse.PointerVisible()) << "the pointer is hidden while the viewer is open";
}

TEST(HelpViewerTest, VerticalThumbAfterEndOfAThousandLines) {
  HelpRig help;
  help.WriteHelp(NumberedLines(1000));
  help.Key(scan::kEnd);
  ASSERT_EQ(help.Run(), Ending::kWaiting);
  // 13 × 986 / 1,001 = 12 rows below the thumb's first position (row 6).
  EXPECT_EQ(help.Char(18, 75), test::kThumb);
  EXPECT_EQ(help.Attr(18, 75), 0x07);
  EXPECT_EQ(help.Char(6, 75), test::kShade);
  for (int row = 7; row <= 17; ++row) EXPECT_EQ(help.Char(row, 75), test::kShade) << row;

  auto view = help.OpenView();
  ActOnHelpKey(help.app, help.search, *view, scan::kEnd);
  EXPECT_EQ(view->lastLine, 1001);
  EXPECT_TRUE(view->fullyIndexed);
  EXPECT_EQ(view->nextLine, 1001);
}

TEST(HelpViewerTest, ShortFileLoadsOneEmptyRowPastItsEnd) {
  HelpRig help;
  help.WriteHelp(NumberedLines(5));
  auto view = help.OpenView();
  EXPECT_EQ(view->nextLine, 7);
  EXPECT_EQ(view->lastLine, 7);
  EXPECT_EQ(view->maxLength, 6);

  help.WriteHelp(NumberedLines(40));
  view = help.OpenView();
  EXPECT_EQ(view->nextLine, 16);
  EXPECT_EQ(view->lastLine, 16);
}

// An 80-character line A..Z repeated, among short ones.
std::string WideFile() {
  std::string wide;
  for (int i = 0; i < 80; ++i) wide += static_cast<char>('A' + i % 26);
  return "short\r\n" + wide + "\r\nend\r\n";
}

TEST(HelpViewerTest, SidewaysScrollingStopsOnePastTheLongestLine) {
  HelpRig help;
  help.WriteHelp(WideFile());
  auto view = help.OpenView();
  struct Step {
    uint8_t key;
    int times;
    int32_t hOffset;
  };
  const Step steps[] = {
      {scan::kRight, 100, 81}, {scan::kLeft, 1, 80}, {scan::kCtrlLeft, 1, 1}, {scan::kLeft, 1, 1},
      {scan::kRight, 5, 6},    {scan::kHome, 1, 1},
  };
  for (const Step& step : steps) {
    for (int i = 0; i < step.times; ++i) ActOnHelpKey(help.app, help.search, *view, step.key);
    EXPECT_EQ(view->hOffset, step.hOffset) << int{step.key};
  }
}

TEST(HelpViewerTest, RightShowsTheLinesFromALaterColumnAndMovesTheThumb) {
  HelpRig help;
  help.WriteHelp(WideFile());
  help.Keys(scan::kRight, 10);
  ASSERT_EQ(help.Run(), Ending::kWaiting);
  EXPECT_EQ(help.Text(6, 7, 5), "KLMNO");
  EXPECT_EQ(help.Text(5, 7, 5), "     ") << "the short line ends before column 11";
  // Thumb at (68 - 2) × 11 / 80 = 9 cells after its first position.
  EXPECT_EQ(help.Char(20, 8), test::kShade);
  EXPECT_EQ(help.Char(20, 17), test::kThumb);
  EXPECT_EQ(help.Attr(20, 17), 0x07);
}

TEST(HelpViewerTest, ClosingGivesTheScreenBackCellForCell) {
  const std::vector<std::vector<uint8_t>> sessions = {
      {},
      {scan::kPageDown, scan::kEnd, scan::kRight, scan::kRight},
      {scan::kDown, scan::kF1, scan::kPageUp, scan::kHome},
  };
  for (const auto& keys : sessions) {
    HelpRig help;
    help.WriteHelp(NumberedLines(1000));
    const test::ScreenSnapshot before = test::Snapshot(help.rig);
    for (uint8_t key : keys) help.Key(key);
    help.Type('x').Type(27);
    ASSERT_EQ(help.Run(), Ending::kClosed);
    EXPECT_TRUE(test::Snapshot(help.rig) == before);
    EXPECT_TRUE(help.rig.pc.mouse.PointerVisible());
    EXPECT_EQ(help.dos.dosErrorNumber, 0);
  }
}

TEST(HelpViewerTest, OrdinaryKeysOtherThanEscAreIgnored) {
  HelpRig help;
  help.WriteHelp(NumberedLines(1000));
  help.Type('j').Type(13).Type(' ').Key(scan::kPageDown);
  ASSERT_EQ(help.Run(), Ending::kWaiting);
  EXPECT_EQ(help.ShownRows(), NumberedRows(16, 30));
}

TEST(HelpViewerTest, MissingFileShowsThreeLinesAndWaitsForTheSpaceBar) {
  HelpRig help;
  help.Script().Idle().Key('x').Idle().Key(27).Idle().Key(13).Idle().ExtendedKey(scan::kF1);
  ASSERT_EQ(help.Run("D:\\DOCS\\NOPE.TXT"), Ending::kWaiting) << "only the Space bar closes it";
  const std::string directoryLine = "Help file MUST be in directory D:\\DOCS";
  struct Line {
    int row;
    int column;
    std::string text;
  };
  // Centred: column 34 - length / 2 + 6.
  const Line lines[] = {
      {11, 30, "Help file not found."},
      {12, 40 - static_cast<int>(directoryLine.size()) / 2, directoryLine},
      {14, 25, "Press the Space Bar to Continue"},
  };
  for (const Line& line : lines) {
    EXPECT_EQ(help.Text(line.row, line.column, static_cast<int>(line.text.size())), line.text) << line.row;
    EXPECT_EQ(help.Attr(line.row, line.column), 0x70) << line.row;
    EXPECT_EQ(help.Char(line.row, line.column - 1), ' ') << line.row;
  }
  EXPECT_EQ(help.Text(13, 7, 68), std::string(68, ' '));
}

TEST(HelpViewerTest, MissingFileClosesOnTheSpaceBarAndGivesTheScreenBack) {
  HelpRig help;
  const test::ScreenSnapshot before = test::Snapshot(help.rig);
  help.Script().Idle().Key('x').Idle().Key(' ');
  ASSERT_EQ(help.Run("D:\\NOPE.TXT"), Ending::kClosed);
  EXPECT_TRUE(test::Snapshot(help.rig) == before);
  EXPECT_TRUE(help.rig.pc.mouse.PointerVisible());
}

TEST(HelpViewerTest, ReadOnlyHelpFileOpens) {
  HelpRig help;
  help.WriteHelp(NumberedLines(3));
  help.folder.MakeReadOnly("HELP.TXT");
  ASSERT_EQ(help.Run(), Ending::kWaiting);
  EXPECT_EQ(help.ShownRows(), NumberedRows(1, 3));
}

}  // namespace
}  // namespace tessalum
