// Editing in a terminal: a click in the palette picks, a drag over the grid paints the picked glyph
// into every cell it enters, a marker key moves its marker, and a refused key rings the bell.
#include <gtest/gtest.h>

#include "tests/e2e/app_session.h"

namespace tessalum::e2e {
namespace {

constexpr char32_t kDoubleTopTee = U'\u2566';  // palette row 3, column 44

TEST(AppEditing, DragOverTheGridPaintsThePickedGlyph) {
  AppSession app;
  ASSERT_TRUE(app.StartEditing());
  PtyTerminal& t = app.Terminal();
  app.Click(3, 44);
  app.PointerAside();
  ASSERT_TRUE(t.WaitFor([&] { return app.PcForeground(3, 44) == 14; }));
  // Each report is sent once the one before has shown, as a hand moves the mouse.
  app.MousePress(6, 7);
  ASSERT_TRUE(t.WaitFor([&] { return t.CellChar(6, 7) == kDoubleTopTee; }));
  for (const std::pair<int, int>& cell : {std::pair{6, 8}, {6, 9}, {7, 9}}) {
    const int row = cell.first, column = cell.second;  // plain names, so the lambda can capture them
    app.MouseDrag(row, column);
    ASSERT_TRUE(t.WaitFor([&] { return t.CellChar(row, column) == kDoubleTopTee; }))
        << row << "," << column;
  }
  app.MouseRelease(7, 9);
  app.PointerAside();
  for (auto [row, column] : {std::pair{6, 7}, {6, 8}, {6, 9}, {7, 9}}) {
    EXPECT_EQ(t.CellChar(row, column), kDoubleTopTee) << row << "," << column;
    EXPECT_EQ(app.PcForeground(row, column), 7) << row << "," << column;
    EXPECT_EQ(app.PcBackground(row, column), 0) << row << "," << column;
  }
  EXPECT_EQ(t.CellChar(7, 8), U' ');
  EXPECT_EQ(app.PcForeground(3, 42), 0) << "the old highlight is black on cyan again";
}

TEST(AppEditing, DragThatArrivesInOneBurstPaintsEveryCellItCrosses) {
  AppSession app;
  ASSERT_TRUE(app.StartEditing());
  PtyTerminal& t = app.Terminal();
  app.Click(3, 44);
  app.PointerAside();
  ASSERT_TRUE(t.WaitFor([&] { return app.PcForeground(3, 44) == 14; }));
  // Press, a fast sweep along row 10 and the release, written at once.
  app.MousePress(10, 6);
  for (int column = 7; column <= 21; ++column) app.MouseDrag(10, column);
  app.MouseRelease(10, 21);
  ASSERT_TRUE(t.WaitFor([&] { return t.CellChar(10, 21) == kDoubleTopTee; }));
  app.PointerAside();
  for (int column = 6; column <= 21; ++column) EXPECT_EQ(t.CellChar(10, column), kDoubleTopTee) << column;
}

TEST(AppEditing, MarkerKeysMoveAndRefuse) {
  AppSession app;
  ASSERT_TRUE(app.StartEditing());
  PtyTerminal& t = app.Terminal();
  t.Send("A");  // A from row 6 to the grid's top row 5
  ASSERT_TRUE(t.WaitFor([&] { return t.CellText(5, 25) == "A"; }));
  EXPECT_EQ(t.CellText(6, 25), " ");
  const int bells = t.BellCount();
  t.Send("A");  // refused
  ASSERT_TRUE(t.WaitFor([&] { return t.BellCount() > bells; }));
  EXPECT_EQ(t.CellText(5, 25), "A");
}

}  // namespace
}  // namespace tessalum::e2e
