// The help viewer over generated help files: the window and its scroll bars as opened, the rows
// shown after each key of the table (short files, a 1,000-line file, every kind of line end, TABs),
// the thumbs, sideways scrolling and its limits, closing that gives the screen back cell for cell
// with the pointer shown again, and the message for a missing help file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "help/help_keys.h"
#include "tests/help/help_rig.h"
#include "tests/support/screen_snapshot.h"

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
    {"ThousandTwoPagesDownOneUp", NumberedLines(1000), {scan::kPageDown, scan::kPageDown, scan::kPageUp}, NumberedRows(16, 30)},
    {"ThousandPageUpAtTop", NumberedLines(1000), {scan::kPageUp}, NumberedRows(1, 15)},
    {"ThousandDownThreeUpOne", NumberedLines(1000), {scan::kDown, scan::kDown, scan::kDown, scan::kUp}, NumberedRows(3, 17)},
    {"ThousandUpAtTop", NumberedLines(1000), {scan::kUp}, NumberedRows(1, 15)},
    {"ThousandEnd", NumberedLines(1000), {scan::kEnd}, NumberedRows(986, 1000)},
    {"ThousandEndThenDownAndPageDown", NumberedLines(1000), {scan::kEnd, scan::kDown, scan::kPageDown}, NumberedRows(986, 1000)},
    {"ThousandEndThenUp", NumberedLines(1000), {scan::kEnd, scan::kUp}, NumberedRows(985, 999)},
    {"ThousandEndThenHome", NumberedLines(1000), {scan::kEnd, scan::kHome}, NumberedRows(1, 15)},
    {"PageDownIntoTheEndShowsTheLastPage", NumberedLines(20), {scan::kPageDown}, NumberedRows(6, 20)},
    {"CarriageReturnsOnly", NumberedLines(20, "\r"), {}, NumberedRows(1, 15)},
    {"CarriageReturnsOnlyEnd", NumberedLines(20, "\r"), {scan::kEnd}, NumberedRows(6, 20)},
    {"LineFeedsOnly", NumberedLines(20, "\n"), {}, NumberedRows(1, 15)},
    {"LineFeedsOnlyPageDown", NumberedLines(20, "\n"), {scan::kPageDown}, NumberedRows(6, 20)},
    {"MixedLineEndsAndNoFinalEnd", "one\r\ntwo\nthree\rfour", {}, Rows({"one", "two", "three", "four"})},
    {"EmptyLinesKept", "a\r\n\r\n\nb\r\rc\n", {}, Rows({"a", "", "", "b", "", "c"})},
    {"TabStopsEveryEightColumns", "A\tB\r\n12345678\tX\r\n\tY\r\n", {}, Rows({"A       B", "12345678        X", "        Y"})},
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

  // The top border with the file name centred and the search hint from its third position, the
  // left border and the corners in the window colours, the scroll bars in 0x07 with their thumbs
  // on their first positions, and the shadow darkening what lies one row below and two columns
  // right, keeping its characters.
  EXPECT_TRUE(test::MatchesSnapshot(help.rig.pc, "help/snapshots/help_window_opened"));
  EXPECT_FALSE(help.rig.pc.mouse.PointerVisible()) << "the pointer is hidden while the viewer is open";
}

TEST(HelpViewerTest, VerticalThumbAfterEndOfAThousandLines) {
  HelpRig help;
  help.WriteHelp(NumberedLines(1000));
  help.Key(scan::kEnd);
  ASSERT_EQ(help.Run(), Ending::kWaiting);
  // Lines 986-1000, the thumb 13 × 986 / 1,001 = 12 rows below its first position (row 6).
  EXPECT_TRUE(test::MatchesSnapshot(help.rig.pc, "help/snapshots/help_window_at_the_end"));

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
      {scan::kRight, 100, 81},
      {scan::kLeft, 1, 80},
      {scan::kCtrlLeft, 1, 1},
      {scan::kLeft, 1, 1},
      {scan::kRight, 5, 6},
      {scan::kHome, 1, 1},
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
  // The lines from their 11th column on (the short one ends before it); the thumb at
  // (68 - 2) × 11 / 80 = 9 cells after its first position.
  EXPECT_TRUE(test::MatchesSnapshot(help.rig.pc, "help/snapshots/help_window_ten_columns_right"));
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
    const test::ScreenMemory before = test::ScreenMemoryOf(help.rig);
    for (uint8_t key : keys) help.Key(key);
    help.Type('x').Type(27);
    ASSERT_EQ(help.Run(), Ending::kClosed);
    EXPECT_TRUE(test::ScreenMemoryOf(help.rig) == before);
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
  // The three lines centred in the empty window, in its colours.
  EXPECT_TRUE(test::MatchesSnapshot(help.rig.pc, "help/snapshots/help_file_missing"));
}

TEST(HelpViewerTest, MissingFileClosesOnTheSpaceBarAndGivesTheScreenBack) {
  HelpRig help;
  const test::ScreenMemory before = test::ScreenMemoryOf(help.rig);
  help.Script().Idle().Key('x').Idle().Key(' ');
  ASSERT_EQ(help.Run("D:\\NOPE.TXT"), Ending::kClosed);
  EXPECT_TRUE(test::ScreenMemoryOf(help.rig) == before);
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
