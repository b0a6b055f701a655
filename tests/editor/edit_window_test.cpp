// The " EDIT " window compared cell by cell with the layout it must have: window frame and title,
// interior, grid frame, blank grid, the six markers and their labels, and the shadow.
#include "editor/edit_window.h"

#include <gtest/gtest.h>

#include "tests/editor/editor_screen.h"
#include "tests/editor/expected_edit_window.h"

namespace tessalum {
namespace {

void ExpectDrawnWindow(const GuideMarkers& markers) {
  test::Rig rig;
  const SharedTables tables = test::BuiltTables();
  SetTextMode(rig.console);
  test::FillBackground(rig);
  DrawEditWindow(rig.console, tables, markers);
  test::ExpectedEditWindow(markers).Check(rig);

  // Outside the window and its shadow nothing was written.
  for (int column = 1; column <= 80; ++column) {
    EXPECT_EQ(rig.Char(1, column), test::kBackgroundChar);
    EXPECT_EQ(rig.Attr(25, column), test::kBackgroundAttr);
  }
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(rig.Attr(row, 2), test::kBackgroundAttr);
    EXPECT_EQ(rig.Attr(row, 33), test::kBackgroundAttr);
  }
}

TEST(EditWindow, DrawnCellByCellWithTheStartMarkers) {
  ExpectDrawnWindow(StartGuideMarkers(test::BuiltTables()));
}

TEST(EditWindow, MarkersAtTheirExtremesAndOnAdjacentRowsAndColumns) {
  ExpectDrawnWindow(GuideMarkers{5, 6, 17, 18, 6, 21});
  ExpectDrawnWindow(GuideMarkers{6, 7, 8, 9, 20, 21});
}

TEST(EditWindow, StartLabelsReadAsTheyShould) {
  test::Rig rig;
  const SharedTables tables = test::BuiltTables();
  SetTextMode(rig.console);
  DrawEditWindow(rig.console, tables, StartGuideMarkers(tables));
  struct Case {
    int row, column;
    const char* cells;
  };
  const Case cases[] = {{6, 25, "A +9"},  {9, 25, "B +6"},  {15, 25, "Z +0"},
                        {17, 25, "D -2"}, {22, 10, "L +0"}, {21, 17, "R +7"}};
  for (const Case& c : cases) test::ExpectLabel(rig, c.row, c.column, c.cells);
}

}  // namespace
}  // namespace tessalum
