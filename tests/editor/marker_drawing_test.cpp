// Drawing and erasing single markers: labels count from the current Z and L, any column letter but R
// takes L's layout, and erasing returns exactly the marker's cells to the blank interior.
#include <gtest/gtest.h>

#include "editor/marker_drawing.h"
#include "tests/editor/editor_screen.h"
#include "tests/support/screen_snapshot.h"

namespace tessalum {
namespace {

// The label is Z minus the row: from the start value of 15, row 12 gives +3, and with Z set to 11
// it gives -1. Q is not one of the six markers, yet it is drawn like one.
TEST(MarkerDrawing, RowLabelCountsFromTheCurrentZ) {
  test::EditorScreen screen;
  const test::ScreenCells before = test::CellsOf(screen.rig.pc);
  DrawRowMarker(screen.rig.console, screen.tables, screen.markers, 'Q', 12);
  EXPECT_EQ(screen.Char(12, 4), 196);
  EXPECT_EQ(screen.Attr(12, 4), 0x3F);
  EXPECT_EQ(screen.rig.Text(12, 23, 2), "\xC4 ");
  test::ExpectLabel(screen.rig, 12, 25, "Q +3");
  screen.markers.z = 11;
  // Drawn again with no erase between, so the new label must cover the old one, and one erase must
  // then bring back the start screen.
  DrawRowMarker(screen.rig.console, screen.tables, screen.markers, 'Q', 12);
  test::ExpectLabel(screen.rig, 12, 25, "Q -1");

  EraseRowMarker(screen.rig.console, screen.tables, 12);
  EXPECT_TRUE(test::SameScreen(test::CellsOf(screen.rig.pc), before));
}

TEST(MarkerDrawing, AnyColumnLetterButRTakesTheLayoutOfL) {
  test::EditorScreen screen;
  const test::ScreenCells before = test::CellsOf(screen.rig.pc);
  DrawColumnMarker(screen.rig.console, screen.tables, screen.markers, 'X', 15);
  // L's layout has ticks down to row 21 and its label on row 22; R's label already sits on row 21.
  for (int row : {3, 20, 21}) {
    EXPECT_EQ(screen.Char(row, 15), 179) << row;
    EXPECT_EQ(screen.Attr(row, 15), 0x3F) << row;
  }
  test::ExpectLabel(screen.rig, 22, 15, "X +5");
  // The letter is passed here too, since it decides which rows hold the marker's cells.
  EraseColumnMarker(screen.rig.console, screen.tables, 'X', 15);
  EXPECT_TRUE(test::SameScreen(test::CellsOf(screen.rig.pc), before));
  EXPECT_EQ(screen.rig.pc.mouse.Visibility(), 0);
}

TEST(MarkerDrawing, ColumnLabelCountsFromTheCurrentL) {
  test::EditorScreen screen;
  screen.markers.l = 14;
  DrawColumnMarker(screen.rig.console, screen.tables, screen.markers, 'R', 12);
  // Columns count the other way round from rows, marker minus L: 12 - 14 = -2.
  test::ExpectLabel(screen.rig, 21, 12, "R -2");
  EXPECT_EQ(screen.Char(3, 12), 179);
  EXPECT_EQ(screen.Char(20, 12), 179);
}

}  // namespace
}  // namespace tessalum
