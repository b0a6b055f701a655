// The viewer against awkward help files: the line index holding the true start of every line
// whatever its line end, the 16,382-line limit, the memory guard that closes the viewer with error
// 14 on a line too long for its text storage, and files that vanish, shrink or grow while the
// viewer is open. Also the pieces that need no file: tab expansion, geometry and colours.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dos/dos_error.h"
#include "help/expand_tabs.h"
#include "help/help_keys.h"
#include "help/help_moves.h"
#include "help/help_window.h"
#include "help/line_index.h"
#include "tests/help/help_rig.h"

namespace tessalum {
namespace {

using test::Ending;
using test::HelpRig;
using test::NumberedLines;
using test::NumberedRows;
using test::RowsOf;

TEST(ExpandTabsTest, TabsBecomeBlanksToTheNextStopOfEight) {
  struct Case {
    std::string line;
    std::string expanded;
  };
  // A TAB that already stands on a stop still adds eight blanks: after 12345678 the X lands at
  // offset 16. The two strings holding a NUL are built with their length, since a plain literal
  // would end at the NUL. With a TAB in the line the text ends at the NUL; without one it comes
  // back whole.
  const Case cases[] = {
      {"A\tB", "A       B"},
      {"\t", "        "},
      {"1234567\tX", "1234567 X"},
      {"12345678\tX", "12345678        X"},
      {"a\t\tb", "a               b"},
      {"no tab", "no tab"},
      {std::string("nul\0kept", 8), std::string("nul\0kept", 8)},  // no TAB: unchanged
      {std::string("ab\tc\0d\te", 8), "ab      c"},                // cut at the NUL first
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ExpandTabs(c.line), c.expanded) << c.line;
}

TEST(HelpGeometryTest, StandardWindowAndScrollBarColours) {
  // The frame adds one cell on each side of the 68 by 15 text area, so columns 6 to 75 are 70 wide
  // and rows 4 to 20 are 17 high.
  const HelpGeometry g = HelpWindowGeometry(68, 15);
  EXPECT_EQ(g.top, 4);
  EXPECT_EQ(g.left, 6);
  EXPECT_EQ(g.bottom, 20);
  EXPECT_EQ(g.right, 75);
  EXPECT_EQ(ScrollBarAttribute(0x70), 0x07);
  // Foreground and background change places and each keeps its low three bits: 0x1E has background
  // 1 and foreground 0xE, which drops to 6 and gives 0x61.
  EXPECT_EQ(ScrollBarAttribute(0x1E), 0x61) << "intensity dropped";
  EXPECT_EQ(ScrollBarAttribute(0xF1), 0x17) << "blink dropped";
}

TEST(HelpTopBorderTest, NameCentredHintAtThirdPositionBothCutAtTheBordersEnd) {
  const std::string wide = HelpTopBorder("HELP.TXT", 68);
  ASSERT_EQ(wide.size(), 70u);
  EXPECT_EQ(static_cast<uint8_t>(wide.front()), 201);
  EXPECT_EQ(static_cast<uint8_t>(wide.back()), 187);
  // Position 30 counts from one, so the blank before the name is at offset 29 and the border line
  // resumes at offset 39.
  EXPECT_EQ(wide.substr(29, 10), " HELP.TXT ") << "from position (68 - 8) / 2 = 30";
  EXPECT_EQ(wide.substr(2, 11), "[F3=Search]");
  EXPECT_EQ(static_cast<uint8_t>(wide[1]), 205);
  EXPECT_EQ(static_cast<uint8_t>(wide[39]), 205);

  // The hint wins where the two overlap; neither runs past the border.
  const std::string narrow = HelpTopBorder("AB", 10);
  EXPECT_EQ(narrow.size(), 12u);
  // Offsets 2 to 11 hold ten of the hint's eleven characters, so its closing bracket is lost and
  // the right corner is overwritten.
  EXPECT_EQ(narrow.substr(2), "[F3=Search");
  const std::string tooLong = HelpTopBorder(std::string(100, 'n'), 68);
  EXPECT_EQ(tooLong.size(), 70u);
  EXPECT_EQ(tooLong.substr(0, 2), "nn");
  EXPECT_EQ(tooLong.substr(2, 11), "[F3=Search]");
  // The hint ends at offset 12, which leaves 70 - 13 = 57 cells of name, the right corner among
  // them.
  EXPECT_EQ(tooLong.substr(13), std::string(57, 'n'));
}

TEST(HelpLineIndexTest, HoldsTheTrueStartOfEveryLineWhateverItsEnd) {
  struct Case {
    const char* label;
    std::string file;
    // The entry after the last line is the file's length, so every line's extent can be read from
    // two neighbouring entries.
    std::vector<int32_t> starts;  // lines 1 .. n + 1
  };
  // In LongLines the second line starts at 200 + 2 = 202 and the third at 202 + 82 + 2 = 286; the
  // unended z closes the file at 287.
  const Case cases[] = {
      {"CrLf", "ab\r\ncd\r\n", {0, 4, 8}},
      {"LfOnly", "ab\ncd\n", {0, 3, 6}},
      {"CrOnly", "ab\rcd\r", {0, 3, 6}},
      {"Mixed", "ab\r\ncd\nef\rgh", {0, 4, 7, 10, 12}},
      {"LongLines", std::string(200, 'x') + "\r\n" + std::string(82, 'y') + "\r\nz", {0, 202, 286, 287}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    HelpRig help;
    help.WriteHelp(c.file);
    auto view = help.OpenView();
    while (!view->fullyIndexed) IndexNextLine(help.app, *view);
    for (std::size_t k = 0; k < c.starts.size(); ++k)
      EXPECT_EQ(view->LineStart(static_cast<int32_t>(k + 1)), c.starts[k]) << "line " << k + 1;
  }
}

TEST(HelpLineIndexTest, ReachesLine16382AtMost) {
  HelpRig help;
  help.WriteHelp(NumberedLines(16400, "\n"));
  auto view = help.OpenView();
  GoEnd(help.app, *view);
  EXPECT_EQ(view->lastLine, 16383);
  EXPECT_EQ(RowsOf(*view), NumberedRows(16368, 16382));
  ScrollDown(help.app, *view);
  NextPage(help.app, *view);
  EXPECT_EQ(RowsOf(*view), NumberedRows(16368, 16382)) << "line 16,383 is never shown";
}

TEST(HelpMemoryGuardTest, ALineTooLongForTheTextStorageClosesTheViewerWithError14) {
  struct Case {
    const char* label;
    std::string file;
  };
  // Three MiB without a line end, far more than the text storage takes.
  const std::string huge(3 << 20, 'x');
  const Case cases[] = {
      {"FirstLineWithoutLineEnd", huge},
      {"LineReachedByTheBackgroundIndex", NumberedLines(30) + huge + "\r\nafter\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    HelpRig help;
    help.WriteHelp(c.file);
    const test::ScreenMemory before = test::ScreenMemoryOf(help.rig);
    // No key is scripted, so a viewer that stayed open would exhaust the script and give kWaiting.
    // The second case gets past the initial load and meets the huge line only while indexing on
    // empty polls.
    ASSERT_EQ(help.Run(), Ending::kClosed);
    EXPECT_EQ(GetErrorNumber(help.dos), 14);
    EXPECT_TRUE(test::ScreenMemoryOf(help.rig) == before);
    EXPECT_TRUE(help.rig.pc.mouse.PointerVisible());
  }
}

TEST(HelpMemoryGuardTest, StopsAReadBeforeTheStorageRunsOut) {
  HelpRig help;
  help.WriteHelp(NumberedLines(20) + std::string(2 << 20, 'y'));
  auto view = help.OpenView();
  ASSERT_FALSE(view->outOfStorage);
  GoEnd(help.app, *view);
  EXPECT_TRUE(view->outOfStorage);
  EXPECT_EQ(GetErrorNumber(help.dos), 14);
  // The guard is asked before each piece is read, so the text can pass the guarded size by one
  // piece at most.
  EXPECT_LE(view->scratch.size(), kTextStorageBytes - kTextStorageReserve + kLinePieceBytes);
}

TEST(HelpChangingFileTest, RemovedWhileOpenStillReadsThroughTheOpenFile) {
  HelpRig help;
  help.WriteHelp(NumberedLines(1000));
  auto view = help.OpenView();
  std::filesystem::remove(help.HostPath());
  // The initial load read only the first page, so the remaining lines must come through the handle
  // after the name is gone.
  GoEnd(help.app, *view);
  EXPECT_EQ(RowsOf(*view), NumberedRows(986, 1000));
}

TEST(HelpChangingFileTest, TruncatedWhileOpenGivesACleanEndOfText) {
  const std::vector<uint8_t> keys = {scan::kEnd, scan::kPageDown, scan::kDown, scan::kUp, scan::kPageUp, scan::kHome};
  for (uintmax_t size : {uintmax_t{0}, uintmax_t{100}}) {
    SCOPED_TRACE(size);
    HelpRig help;
    help.WriteHelp(NumberedLines(1000));
    auto view = help.OpenView();
    ActOnHelpKey(help.app, help.search, *view, scan::kPageDown);
    std::filesystem::resize_file(help.HostPath(), size);
    for (uint8_t key : keys) {
      ActOnHelpKey(help.app, help.search, *view, key);
      EXPECT_LE(view->lastLine, kLineIndexEntries);
      EXPECT_EQ(view->rows.size(), 15u);
    }
    EXPECT_TRUE(view->fullyIndexed);
    EXPECT_FALSE(view->outOfStorage);
  }
}

TEST(HelpChangingFileTest, FindNextInAFileEmptiedUnderTheViewerEndsNotFound) {
  HelpRig help;
  help.WriteHelp(NumberedLines(1000));
  auto view = help.OpenView();
  // The answer is queued before F3 because the prompt takes its keys from the script within that
  // same call.
  help.Answer("line 999");
  ActOnHelpKey(help.app, help.search, *view, scan::kF3);
  ASSERT_EQ(help.search.searchLine, 999);
  ASSERT_TRUE(help.search.found);
  std::filesystem::resize_file(help.HostPath(), 0);
  // Enter on the text offered again, with the window where the match left it: find next, which
  // goes round the emptied file once and ends at the not-found message (closed by the key).
  help.Script().Key(13).Idle().Key('k');
  ActOnHelpKey(help.app, help.search, *view, scan::kF3);
  EXPECT_EQ(help.search.matchPosition, 0);
  // An empty script shows that the message appeared and took the k, so the search did end.
  EXPECT_EQ(help.rig.host.ScriptLeft(), 0u);
}

TEST(HelpChangingFileTest, GrowingFileIsReadUpToItsNewEnd) {
  HelpRig help;
  help.WriteHelp(NumberedLines(5));
  auto view = help.OpenView();
  help.WriteHelp(NumberedLines(40));
  GoEnd(help.app, *view);
  EXPECT_TRUE(view->fullyIndexed);
  // Forty lines need entry 41 for the end of the last one; the bound leaves one entry to spare.
  EXPECT_LE(view->lastLine, 42);
}

}  // namespace
}  // namespace tessalum
