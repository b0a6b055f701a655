// A whole working session in a terminal, twice over: drawings dragged across the grid in several
// palette glyphs (one of them partly rubbed out again with a blank palette cell) are kept under
// letters of all three strip pages, the font is saved under a typed name and the program quit.
// Started again in the same folder, the font is chosen from the list among other files with the
// arrow keys and every letter recalled: the grid shows each drawing cell by cell, characters and
// colours, and the file holds exactly those drawings. The same session runs on an 80 x 25 xterm,
// on a 120 x 40 one (the screen stands at the top left and the rest stays blank) and on the Linux
// console (its own keys, 8 colours with bold for bright).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "tests/e2e/app_session.h"
#include "tests/e2e/font_session.h"
#include "tests/e2e/short_named_folder.h"

namespace tessalum::e2e {
namespace {

using namespace font_session;

struct TerminalKind {
  std::string name;
  std::string term;
  int rows;
  int columns;
  bool applicationCursorKeys;  // whether the program switches the cursor keys to ESC O
};

void PrintTo(const TerminalKind& kind, std::ostream* out) { *out << kind.name; }

// Cells in a line, from one cell to another along a row, a column or a diagonal, both ends included.
std::vector<std::pair<int, int>> Line(int fromRow, int fromColumn, int toRow, int toColumn) {
  const int dr = (toRow > fromRow) - (toRow < fromRow), dc = (toColumn > fromColumn) - (toColumn < fromColumn);
  std::vector<std::pair<int, int>> cells{{fromRow, fromColumn}};
  while (cells.back() != std::pair{toRow, toColumn}) cells.push_back({cells.back().first + dr, cells.back().second + dc});
  return cells;
}

std::vector<std::pair<int, int>> Joined(std::vector<std::pair<int, int>> first, const std::vector<std::pair<int, int>>& next) {
  first.insert(first.end(), next.begin() + 1, next.end());
  return first;
}

struct Drawing {
  char letter;
  std::vector<Stroke> strokes;
};

// Palette cells (screen row, column) and the codes they show.
std::vector<Drawing> SessionDrawings() {
  return {
      {'A', {{8, 45, 205, Line(6, 7, 6, 14)}, {8, 43, 186, Line(7, 7, 12, 7)}}},
      // The whole bottom row from right to left, and a diagonal.
      {'Q', {{10, 42, 176, Line(18, 21, 18, 6)}, {10, 53, 219, Line(9, 9, 12, 12)}}},
      // The four corners, one click each.
      {'g',
       {{3, 42, 201, {{5, 6}}}, {3, 46, 187, {{5, 21}}}, {7, 42, 200, {{18, 6}}}, {7, 46, 188, {{18, 21}}}}},
      // A line across and back over itself, then rubbed out in part and beyond it.
      {'z',
       {{8, 52, 196, Joined(Line(10, 6, 10, 21), Line(10, 21, 10, 18))},
        {3, 41, ' ', Joined(Line(10, 10, 10, 12), Line(10, 12, 12, 12))}}},
      {'7', {{10, 55, 220, Line(8, 8, 8, 15)}, {10, 57, 223, Line(9, 8, 9, 15)}, {10, 44, 177, Line(10, 15, 16, 15)}}},
      {'\\', {{10, 46, 178, Line(5, 21, 18, 21)}, {10, 68, 254, {{12, 13}}}}},
  };
}

// Beyond the 80 x 25 screen a larger terminal shows blanks in its default colours.
::testing::AssertionResult OnlyTheScreenShows(const PtyTerminal& t) {
  for (int row = 1; row <= t.Rows(); ++row)
    for (int column = row > 25 ? 1 : 81; column <= t.Columns(); ++column)
      if (t.CellChar(row, column) != U' ' || !t.CellBackground(row, column).isDefault)
        return ::testing::AssertionFailure() << "cell " << row << "," << column << " shows \"" << t.CellText(row, column)
                                             << "\" beyond the screen";
  return ::testing::AssertionSuccess();
}

// Page by page, the strip lights exactly the stored letters.
::testing::AssertionResult StripMarks(AppSession& app, const std::map<char, GridImage>& stored) {
  PtyTerminal& t = app.Terminal();
  for (int page = 1; page <= 3; ++page) {
    if (auto shown = ShowPage(app, page); !shown) return shown;
    app.PointerAside();
    for (int i = 0; i < 26; ++i) {
      const char letter = kStripPages[static_cast<std::size_t>(page - 1)][static_cast<std::size_t>(i)];
      const int wanted = stored.contains(letter) ? kYellow : kBlack;
      if (Foreground(t, kStripRow, kStripLeft + i) != wanted || Background(t, kStripRow, kStripLeft + i) != kCyan)
        return ::testing::AssertionFailure() << "strip letter " << letter << " shows in "
                                             << Foreground(t, kStripRow, kStripLeft + i);
    }
  }
  return ::testing::AssertionSuccess();
}

class AppWholeSession : public ::testing::TestWithParam<TerminalKind> {
 protected:
  PtyOptions Options() const {
    PtyOptions options;
    options.term = GetParam().term;
    options.rows = GetParam().rows;
    options.columns = GetParam().columns;
    options.workingDirectory = folder.Path().string();
    return options;
  }
  void ExpectScreenAtTopLeft(const PtyTerminal& t) const {
    if (GetParam().rows > 25 || GetParam().columns > 80) {
      EXPECT_TRUE(OnlyTheScreenShows(t));
    }
  }

  ShortNamedFolder folder;
};

TEST_P(AppWholeSession, DrawingsKeptOnEveryPageComeBackFromTheFile) {
  const std::vector<Drawing> drawings = SessionDrawings();
  std::map<char, GridImage> stored;
  for (const Drawing& drawing : drawings) stored[drawing.letter] = DrawingOf(drawing.strokes);
  const std::string font = FontFileOf(stored);
  ASSERT_EQ(font.size(), 35112u);

  {
    AppSession app(Options());
    ASSERT_TRUE(app.StartEditing());
    PtyTerminal& t = app.Terminal();
    EXPECT_EQ(t.PrivateMode(1), GetParam().applicationCursorKeys);
    ExpectScreenAtTopLeft(t);
    bool first = true;
    for (const Drawing& drawing : drawings) {
      SCOPED_TRACE(std::string("drawing ") + drawing.letter);
      if (!first) {
        ASSERT_TRUE(NewGrid(app));
      }
      first = false;
      ASSERT_TRUE(Draw(app, drawing.strokes));
      ASSERT_TRUE(GridShows(t, stored[drawing.letter]));
      ASSERT_TRUE(SaveUnder(app, drawing.letter));
    }
    ASSERT_TRUE(StripMarks(app, stored));
    ASSERT_TRUE(TypeIntoPanel(app, 19, "whole", "WHOLE.LCF"));
    ASSERT_TRUE(SaveNewFontFile(app));
    ExpectScreenAtTopLeft(t);
    app.Click(21, 71);  // [Quit]
    ASSERT_EQ(t.WaitExit(10s), 0);
  }
  ASSERT_TRUE(FileHolds(folder.Path() / "WHOLE.LCF", font));
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "WHOLE.BAK")) << "a new file has no backup";

  // Other files in the list: another font with its own A, and one that is no font.
  GridImage otherA{};
  otherA[0] = {203, 0x07};
  std::ofstream(folder.Path() / "OTHER.LCF", std::ios::binary) << FontFileOf({{'A', otherA}});
  std::ofstream(folder.Path() / "NOTES.LCF", std::ios::binary) << "not a font";

  AppSession app(Options());
  ASSERT_TRUE(app.StartEditing());
  PtyTerminal& t = app.Terminal();
  ASSERT_TRUE(OpenFontList(app));
  ExpectScreenAtTopLeft(t);
  EXPECT_EQ(ListShown(t).items.size(), 3u);
  ASSERT_TRUE(ChooseInList(app, "WHOLE.LCF"));
  t.Send(kEnter);
  ASSERT_TRUE(t.WaitFor([&] { return PanelFileName(t) == "WHOLE.LCF"; }, 10s)) << t.ScreenText(19);
  ASSERT_TRUE(t.WaitFor([&] { return static_cast<bool>(GridShows(t, GridImage{})); })) << "the grid starts blank";
  ASSERT_TRUE(StripMarks(app, stored));
  for (const Drawing& drawing : drawings) {
    SCOPED_TRACE(std::string("recalling ") + drawing.letter);
    EXPECT_TRUE(Recall(app, drawing.letter, stored[drawing.letter]));
  }
  app.Click(21, 71);
  ASSERT_EQ(t.WaitExit(10s), 0);
  EXPECT_TRUE(FileHolds(folder.Path() / "WHOLE.LCF", font)) << "loading leaves the file as it was";
}

INSTANTIATE_TEST_SUITE_P(Terminals, AppWholeSession,
                         ::testing::Values(TerminalKind{"Xterm", "xterm-256color", 25, 80, true},
                                           TerminalKind{"LargeXterm", "xterm-256color", 40, 120, true},
                                           TerminalKind{"LinuxConsole", "linux", 25, 80, false}),
                         [](const ::testing::TestParamInfo<TerminalKind>& info) { return info.param.name; });

}  // namespace
}  // namespace tessalum::e2e
