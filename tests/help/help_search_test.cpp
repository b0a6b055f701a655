// The help search over a generated 1,000-line file: the prompt and its field (the last text offered
// again, the editing resumed after Ctrl+A), where the window goes and which cells are painted for a
// first match, find-next, a restart after a change of case, a match on the last line, a match far
// right in a long line, and a text found nowhere. The match, and only the match, is painted 0x1F,
// which stands out from the 0x70 the program opens the viewer in; the window here is 0x1E, so that
// cells painted 0x70 by mistake would show as well.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "help/help_keys.h"
#include "tests/help/help_rig.h"
#include "tests/support/screen_snapshot.h"

namespace tessalum {
namespace {

using test::Ending;
using test::HelpRig;
using test::NumberedRows;

constexpr int16_t kWindow = 0x1E;
constexpr uint8_t kPainted = 0x1F;

// Line k is "Line k" except for the lines with the words searched for.
std::string SearchFile() {
  std::string text;
  for (int k = 1; k <= 1000; ++k) {
    std::string line = "Line " + std::to_string(k);
    if (k == 40) line = "Line 40 has Font in it";
    if (k == 300) line = "Line 300 font, and fonT twice";
    if (k == 1000) line = "Line 1000 ends with zebra";
    if (k == 5) line = std::string(99, 'x') + "NEEDLE" + std::string(45, 'y');
    text += line + "\r\n";
  }
  return text;
}

// Rows lines first .. first + 14 as SearchFile shows them at column 1.
std::vector<std::string> SearchRows(int first) {
  std::vector<std::string> rows = NumberedRows(first, first + 14);
  for (int k = first; k < first + 15; ++k) {
    std::string& row = rows[static_cast<std::size_t>(k - first)];
    if (k == 40) row = "Line 40 has Font in it";
    if (k == 300) row = "Line 300 font, and fonT twice";
    if (k == 1000) row = "Line 1000 ends with zebra";
    if (k == 5) row = std::string(68, 'x');
  }
  return rows;
}

struct Painted {
  int row;     // window row 1-15
  int column;  // window column 1-68
  int length;
};

// Exactly the cells of the match carry the painted attribute.
void ExpectPainted(const HelpRig& help, const Painted& match) {
  for (int row = 1; row <= 15; ++row) {
    for (int column = 1; column <= 68; ++column) {
      const bool inside = row == match.row && column >= match.column && column < match.column + match.length;
      EXPECT_EQ(help.Attr(4 + row, 6 + column), inside ? kPainted : kWindow) << row << "," << column;
    }
  }
}

struct SearchCase {
  const char* label;
  std::vector<std::string> searches;  // "" = F3 and Enter on the offered text
  std::vector<uint8_t> keysBefore;
  std::vector<std::string> rows;
  Painted match;
};

const std::vector<SearchCase> kSearchCases = {
    {"FirstMatchOnTheSecondRow", {"font"}, {}, SearchRows(39), {2, 13, 4}},
    {"FindNextInALaterLine", {"font", ""}, {}, SearchRows(299), {2, 10, 4}},
    {"FindNextInTheSameLine", {"font", "", ""}, {}, SearchRows(299), {2, 20, 4}},
    {"FindNextWrapsToTheTop", {"font", "", "", ""}, {}, SearchRows(39), {2, 13, 4}},
    {"CaseChangeStartsAgainFromTheTopLine", {"font", "", "", "font"}, {}, SearchRows(299), {2, 10, 4}},
    {"MatchOnTheLastLineShowsTheLastPage", {"zebra"}, {}, SearchRows(986), {15, 21, 5}},
    {"MatchInsideTheWindowKeepsItStill", {"line 12"}, {}, SearchRows(1), {12, 1, 7}},
    {"SearchStartsAtTheWindowsTopLine", {"font"}, {scan::kPageDown, scan::kPageDown, scan::kPageDown}, SearchRows(299), {2, 10, 4}},
    {"EnteredWithALeadingBlank", {" has font"}, {}, SearchRows(39), {2, 8, 9}},
};

TEST(HelpSearchTest, WindowAndPaintedMatch) {
  for (const SearchCase& c : kSearchCases) {
    SCOPED_TRACE(c.label);
    HelpRig help;
    help.WriteHelp(SearchFile());
    for (uint8_t key : c.keysBefore) help.Key(key);
    for (const std::string& text : c.searches) {
      if (text.empty())
        help.SearchAgain();
      else
        help.Search(text);
    }
    ASSERT_EQ(help.Run("D:\\HELP.TXT", kWindow), Ending::kWaiting);
    EXPECT_EQ(help.ShownRows(), c.rows);
    ExpectPainted(help, c.match);
  }
}

TEST(HelpSearchTest, MatchFarRightScrollsItToTheMiddle) {
  HelpRig help;
  help.WriteHelp(SearchFile());
  help.Search("needle");
  ASSERT_EQ(help.Run("D:\\HELP.TXT", kWindow), Ending::kWaiting);
  // Column 100 of line 5: hOffset 100 - 34 = 66, the match from window column 35.
  EXPECT_EQ(help.Text(9, 7, 68), std::string(34, 'x') + "NEEDLE" + std::string(28, 'y'));
  ExpectPainted(help, {5, 35, 6});
  EXPECT_EQ(help.Text(5, 7, 68), std::string(68, ' ')) << "every row shows from column 66";

  auto view = help.OpenView();
  help.Answer("needle");
  ActOnHelpKey(help.app, help.search, *view, scan::kF3);
  EXPECT_EQ(view->hOffset, 66);
}

TEST(HelpSearchTest, PaintLastsForOneRedraw) {
  HelpRig help;
  help.WriteHelp(SearchFile());
  help.Search("font").Key(scan::kLeft);  // changes nothing but redraws
  ASSERT_EQ(help.Run("D:\\HELP.TXT", kWindow), Ending::kWaiting);
  EXPECT_EQ(help.ShownRows(), SearchRows(39));
  EXPECT_EQ(help.Attr(6, 6 + 13), kWindow);
}

TEST(HelpSearchTest, PromptWindowOffersTheLastTextAgain) {
  HelpRig help;
  help.WriteHelp(SearchFile());
  help.Search("font").Key(scan::kF3);
  ASSERT_EQ(help.Run("D:\\HELP.TXT", kWindow), Ending::kWaiting);
  // The prompt's window over the help window, its field in a single frame holding the last text,
  // and its shadow.
  EXPECT_TRUE(test::MatchesSnapshot(help.rig.pc, "help/snapshots/search_prompt_offers_the_last_text"));
}

TEST(HelpSearchTest, EscOrABlankEntrySearchesNothingAndGivesTheWindowBack) {
  struct Case {
    const char* label;
    std::vector<BiosKey> prompt;
  };
  const Case cases[] = {
      {"Esc", {{'f', 0}, {27, 1}}},
      {"Blank", {{0, scan::kAltC}, {' ', 0}, {13, 28}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    HelpRig help;
    help.WriteHelp(SearchFile());
    help.Key(scan::kPageDown);
    help.Search("font");
    help.Key(scan::kF3);
    for (BiosKey key : c.prompt) help.Script().Key(key.character, key.scan);
    help.Script().Idle();
    ASSERT_EQ(help.Run("D:\\HELP.TXT", kWindow), Ending::kWaiting);
    EXPECT_EQ(help.ShownRows(), SearchRows(39));
    EXPECT_EQ(help.search.lastText, "FONT");
    for (int column = 7; column <= 74; ++column) EXPECT_EQ(help.Attr(8, column), kWindow) << column;
  }
}

TEST(HelpSearchTest, CtrlAResumesTheFieldWhereTheCursorWas) {
  HelpRig help;
  help.WriteHelp(SearchFile());
  help.Key(scan::kF3);
  help.Script().ExtendedKey(scan::kAltC).Text("fo").Key(1).Text("nt").Key(13).Idle();
  ASSERT_EQ(help.Run("D:\\HELP.TXT", kWindow), Ending::kWaiting);
  EXPECT_EQ(help.search.lastText, "FONT");
  EXPECT_EQ(help.ShownRows(), SearchRows(39));
}

TEST(HelpSearchTest, TextFoundNowhereShowsTheMessageAfterReadingEveryLine) {
  HelpRig help;
  help.WriteHelp(SearchFile());
  help.Search("qqq");
  ASSERT_EQ(help.Run("D:\\HELP.TXT", kWindow), Ending::kWaiting);
  EXPECT_TRUE(test::MatchesSnapshot(help.rig.pc, "help/snapshots/search_match_not_found"));
  EXPECT_TRUE(help.search.wrapped);
  EXPECT_EQ(help.search.searchLine, 2) << "stopped right after passing its start line";
}

TEST(HelpSearchTest, AnyKeyClosesTheMessageAndTheWindowIsAsBefore) {
  HelpRig help;
  help.WriteHelp(SearchFile());
  help.Key(scan::kDown).Search("qqq");
  help.Script().Key('k');
  ASSERT_EQ(help.Run("D:\\HELP.TXT", kWindow), Ending::kWaiting);
  EXPECT_EQ(help.ShownRows(), SearchRows(2));
  EXPECT_EQ(help.Char(4, 30), 205) << "the top border is back";
  EXPECT_EQ(help.Attr(5, 40), kWindow);
}

TEST(HelpSearchTest, NotFoundMeasuresTheWholeFileAndLeavesTheWindowAlone) {
  HelpRig help;
  help.WriteHelp(SearchFile());
  auto view = help.OpenView();
  help.Answer("qqq");
  help.Script().Key('k');
  ActOnHelpKey(help.app, help.search, *view, scan::kF3);
  EXPECT_TRUE(view->fullyIndexed);
  EXPECT_EQ(view->lastLine, 1001);
  EXPECT_EQ(view->nextLine, 16);
  EXPECT_EQ(view->rows.front(), "Line 1");
  EXPECT_EQ(view->rows.back(), "Line 15");
  EXPECT_FALSE(help.search.found);
  EXPECT_EQ(help.search.matchPosition, 0);
}

// A file longer than the viewer reaches: End shows its last reachable line and says that the file
// goes on; a search that goes round at that line says that the lines past it are not searched,
// with "Match not found!" when nothing matched; a file that ends there says nothing. A key closes
// the message and leaves the window where the move or the search put it.
TEST(HelpSearchTest, TheLastReachableLineIsNamedWhereTheFileGoesOn) {
  struct Case {
    const char* label;
    int lines;
    const char* search;            // after End (and the key that closes its message); "" for none
    std::vector<std::string> box;  // the message's lines; empty: none
    int topLine;                   // of the window once the message is closed
  };
  const std::string notSearched = "Lines past 16382 are not searched.";
  const Case cases[] = {
      {"EndOfALongerFile", 16400, "", {"The file goes on past line 16382,", "the last line the viewer can show."}, 16368},
      {"EndOfAFileThatEndsThere", 16382, "", {}, 16368},
      {"NotFoundBeforeTheLimit", 16400, "line 16390", {"Match not found!", notSearched}, 16368},
      {"FoundAfterGoingRound", 16400, "line 7", {notSearched}, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    for (const bool closed : {false, true}) {
      HelpRig help;
      help.WriteHelp(test::NumberedLines(c.lines));
      help.Key(scan::kEnd);
      if (c.search[0] != '\0') {
        if (c.lines > 16382) help.Script().Key('k');
        help.Search(c.search);
      }
      if (closed) help.Script().Key('k').Idle();
      ASSERT_EQ(help.Run("D:\\HELP.TXT", kWindow), Ending::kWaiting);
      if (closed || c.box.empty()) {
        EXPECT_EQ(help.ShownRows(), test::NumberedRows(c.topLine, c.topLine + 14));
        continue;
      }
      std::size_t longest = 0;
      for (const std::string& line : c.box) longest = std::max(longest, line.size());
      const int left = 40 - static_cast<int>(longest + 4) / 2;
      for (std::size_t k = 0; k < c.box.size(); ++k)
        EXPECT_EQ(help.Text(static_cast<int>(5 + k), left + 2, static_cast<int>(c.box[k].size())), c.box[k]);
      EXPECT_EQ(help.Char(4, left), 201) << "a double frame";
      EXPECT_EQ(help.Attr(static_cast<int>(5 + c.box.size() + 1), left + 2), 0x08) << "its shadow below";
    }
  }
}

}  // namespace
}  // namespace tessalum
