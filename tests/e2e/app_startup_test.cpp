// The editor's start as a user sees it in a terminal: the title screen with both checks met, the
// Space bar, the background filling from the top, and the complete start screen with the
// light-shade background in black on cyan in every cell that no window or shadow covers.
#include <gtest/gtest.h>

#include "tests/e2e/app_session.h"

namespace tessalum::e2e {
namespace {

struct Box {
  int top, left, bottom, right;
  bool Holds(int row, int column) const {
    return top <= row && row <= bottom && left <= column && column <= right;
  }
};

constexpr Box kWindows[] = {{2, 40, 11, 70}, {2, 3, 23, 30}, {14, 35, 23, 76}};
constexpr Box kShadows[] = {{3, 42, 12, 72}, {3, 5, 24, 32}, {15, 37, 24, 78}};

bool RowFilled(const PtyTerminal& terminal, int row) {
  for (int column = 1; column <= 80; ++column)
    if (terminal.CellChar(row, column) != U'\u2591') return false;
  return true;
}

TEST(AppStartup, TitleScreenShowsBannerAndBothChecks) {
  AppSession app;
  ASSERT_TRUE(app.WaitForTitle());
  app.Terminal().Settle();
  PtyTerminal& t = app.Terminal();
  EXPECT_EQ(t.CellChar(2, 2), U'\u2554');
  EXPECT_EQ(app.PcForeground(2, 2), 3) << "the banner is cyan";
  EXPECT_EQ(t.CellChar(3, 1), U'\u2591');
  EXPECT_NE(
      t.ScreenText(14).find("a LARGE font editor for characters made up of extended ASCII codes"),
      std::string::npos);
  EXPECT_EQ(t.ScreenText(17).substr(0, std::string("\u221a Video requirements met.").size()),
            "\u221a Video requirements met.");
  EXPECT_EQ(t.ScreenText(18).substr(0, std::string("\u221a Mouse requirements met.").size()),
            "\u221a Mouse requirements met.");
  EXPECT_EQ(app.PcForeground(17, 1), 14) << "the check is yellow";
  EXPECT_EQ(t.ScreenText(22).substr(23, 31), "Press the Space Bar to Continue");
  // Keys other than the Space bar are thrown away.
  t.Send("\r\033x");
  t.Settle();
  EXPECT_FALSE(t.Exited());
  EXPECT_NE(t.ScreenText(22).find("Press the Space Bar to Continue"), std::string::npos);
}

TEST(AppStartup, BackgroundFillsFromTheTopThenTheWindowsAppear) {
  AppSession app;
  PtyTerminal& t = app.Terminal();
  ASSERT_TRUE(app.WaitForTitle());
  t.Send(" ");
  // The fill pauses after every row, so the top row is seen filled before the bottom one.
  bool bottomAlreadyFilled = true;
  ASSERT_TRUE(t.WaitFor(
      [&] {
        if (!RowFilled(t, 1)) return false;
        bottomAlreadyFilled = RowFilled(t, 25);
        return true;
      },
      10s));
  EXPECT_FALSE(bottomAlreadyFilled);

  ASSERT_TRUE(t.WaitFor([&] { return app.StartScreenComplete(); }, 20s));
  app.PointerAside();
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      bool window = false, shadow = false;
      for (const Box& b : kWindows) window = window || b.Holds(row, column);
      for (const Box& b : kShadows) shadow = shadow || b.Holds(row, column);
      if (window) continue;
      EXPECT_EQ(t.CellChar(row, column), U'\u2591') << row << "," << column;
      EXPECT_EQ(app.PcBackground(row, column), shadow ? 0 : 3) << row << "," << column;
      EXPECT_EQ(app.PcForeground(row, column), shadow ? 7 : 0) << row << "," << column;
    }
  }
}

TEST(AppStartup, StartScreenHasItsWindowsAndLabels) {
  AppSession app;
  ASSERT_TRUE(app.StartEditing());
  app.PointerAside();
  PtyTerminal& t = app.Terminal();
  EXPECT_NE(t.ScreenText(2).find(" ASCII "), std::string::npos);
  EXPECT_NE(t.ScreenText(2).find(" EDIT "), std::string::npos);
  EXPECT_NE(t.ScreenText(14).find(" CHARACTER "), std::string::npos);
  EXPECT_NE(t.ScreenText(15).find("Character : ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos);
  EXPECT_NE(t.ScreenText(19).find("File name : UNTITLED.LCF"), std::string::npos);
  EXPECT_NE(t.ScreenText(21).find("[Save File] [Load File]  [Help] [Quit]"), std::string::npos);
  const std::pair<int, int> labels[] = {{6, 25}, {9, 25}, {15, 25}, {17, 25}};
  const char* texts[] = {"A +9", "B +6", "Z +0", "D -2"};
  for (int i = 0; i < 4; ++i) {
    std::string shown;
    for (int c = 0; c < 4; ++c) shown += t.CellText(labels[i].first, labels[i].second + c);
    EXPECT_EQ(shown, texts[i]);
  }
  EXPECT_EQ(app.PcForeground(3, 42), 14);
  EXPECT_EQ(app.PcBackground(3, 42), 3);
}

}  // namespace
}  // namespace tessalum::e2e
