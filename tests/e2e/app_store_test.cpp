// Keeping a drawing in the font store, in a terminal: a drawing of two glyphs saved under a strip
// letter, the grid blanked with [ New ], and [ Recall ] of the letter brings the drawing back with
// its colours while the strip shows the letter in yellow.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/app_session.h"

namespace tessalum::e2e {
namespace {

constexpr char32_t kDoubleTopTee = U'\u2566';    // palette row 3, column 44
constexpr char32_t kDoubleTopRight = U'\u2557';  // palette row 3, column 46
constexpr int kStripRow = 15, kStripG = 55;      // G, the 7th cell of the strip
constexpr int kCyan = 3, kYellow = 14, kBlack = 0, kLightGrey = 7;

bool RowHas(const PtyTerminal& t, int row, const std::string& text) {
  return t.ScreenText(row).find(text) != std::string::npos;
}

TEST(AppStore, SavedDrawingComesBackAfterNewAndTheStripMarksItsLetter) {
  AppSession app;
  ASSERT_TRUE(app.StartEditing());
  PtyTerminal& t = app.Terminal();

  // Draw: one glyph at (6, 7) and (6, 8), another at (8, 10) and (8, 11).
  struct Stroke {
    int paletteColumn;
    char32_t glyph;
    std::pair<int, int> cells[2];
  };
  const Stroke strokes[] = {{44, kDoubleTopTee, {{6, 7}, {6, 8}}},
                            {46, kDoubleTopRight, {{8, 10}, {8, 11}}}};
  for (const Stroke& stroke : strokes) {
    app.Click(3, stroke.paletteColumn);
    app.PointerAside();
    ASSERT_TRUE(t.WaitFor([&] { return app.PcForeground(3, stroke.paletteColumn) == kYellow; }));
    for (auto [row, column] : stroke.cells) {
      app.Click(row, column);
      ASSERT_TRUE(t.WaitFor([&] { return t.CellChar(row, column) == stroke.glyph; }))
          << row << "," << column;
    }
  }

  app.Click(16, 38);  // [ Save ]
  ASSERT_TRUE(t.WaitFor([&] { return RowHas(t, 16, "Choose Character to Save -- Esc aborts"); }));
  app.Click(kStripRow, kStripG);
  ASSERT_TRUE(t.WaitFor([&] { return RowHas(t, 16, "[ Save ] [ Recall ]  [ New ] [ Erase ]"); }));
  app.PointerAside();
  ASSERT_TRUE(t.WaitFor([&] { return app.PcForeground(kStripRow, kStripG) == kYellow; }));

  app.Click(16, 60);  // [ New ]
  ASSERT_TRUE(t.WaitFor([&] { return t.CellChar(6, 7) == U' ' && t.CellChar(8, 10) == U' '; }));
  app.PointerAside();
  // "[ New ]" is lit while the grid stays blank for a moment, then the bar is plain again.
  ASSERT_TRUE(t.WaitFor([&] { return app.PcForeground(16, 58) == kBlack; }, 10s));
  EXPECT_EQ(app.PcForeground(kStripRow, kStripG), kYellow) << "New leaves the store alone";

  app.Click(16, 48);  // [ Recall ]
  ASSERT_TRUE(t.WaitFor([&] { return RowHas(t, 16, "Choose Character to Recall--Esc aborts"); }));
  app.Click(kStripRow, kStripG);
  ASSERT_TRUE(t.WaitFor([&] { return t.CellChar(6, 7) == kDoubleTopTee; }));
  ASSERT_TRUE(t.WaitFor([&] { return RowHas(t, 16, "[ Save ] [ Recall ]  [ New ] [ Erase ]"); }));
  app.PointerAside();
  t.Settle();

  for (const Stroke& stroke : strokes)
    for (auto [row, column] : stroke.cells) {
      EXPECT_EQ(t.CellChar(row, column), stroke.glyph) << row << "," << column;
      EXPECT_EQ(app.PcForeground(row, column), kLightGrey) << row << "," << column;
      EXPECT_EQ(app.PcBackground(row, column), kBlack) << row << "," << column;
    }
  EXPECT_EQ(t.CellChar(7, 8), U' ');
  EXPECT_EQ(app.PcBackground(7, 8), kBlack);
  EXPECT_EQ(t.CellText(kStripRow, kStripG), "G");
  EXPECT_EQ(app.PcForeground(kStripRow, kStripG), kYellow);
  EXPECT_EQ(app.PcBackground(kStripRow, kStripG), kCyan);
  for (int column : {49, 54, 56, 74}) {
    EXPECT_EQ(app.PcForeground(kStripRow, column), kBlack) << column;
    EXPECT_EQ(app.PcBackground(kStripRow, column), kCyan) << column;
  }
  EXPECT_EQ(app.PcForeground(16, 38), kBlack);
}

}  // namespace
}  // namespace tessalum::e2e
