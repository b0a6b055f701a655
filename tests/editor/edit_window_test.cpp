// The " EDIT " window drawn over the background, compared with expected screens: window frame and
// title, interior, grid frame, blank grid, the six markers and their labels, the shadow, and nothing
// written outside the window and its shadow.
#include "editor/edit_window.h"

#include <gtest/gtest.h>

#include "tests/editor/editor_screen.h"
#include "tests/support/screen_snapshot.h"

namespace tessalum {
namespace {

testing::AssertionResult DrawnWindowMatches(const GuideMarkers& markers, const std::string& snapshot) {
  test::Rig rig;
  const SharedTables tables = test::BuiltTables();
  SetTextMode(rig.console);
  test::FillBackground(rig);
  DrawEditWindow(rig.console, tables, markers);
  return test::MatchesSnapshot(rig.pc, "editor/snapshots/" + snapshot);
}

TEST(EditWindow, DrawnWithTheStartMarkers) {
  EXPECT_TRUE(DrawnWindowMatches(StartGuideMarkers(test::BuiltTables()), "edit_window_start"));
}

TEST(EditWindow, MarkersAtTheirExtremesAndOnAdjacentRowsAndColumns) {
  EXPECT_TRUE(DrawnWindowMatches(GuideMarkers{5, 6, 17, 18, 6, 21}, "edit_window_markers_at_edges"));
  EXPECT_TRUE(DrawnWindowMatches(GuideMarkers{6, 7, 8, 9, 20, 21}, "edit_window_markers_adjacent"));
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
  const Case cases[] = {{6, 25, "A +9"}, {9, 25, "B +6"}, {15, 25, "Z +0"}, {17, 25, "D -2"}, {22, 10, "L +0"}, {21, 17, "R +7"}};
  for (const Case& c : cases) test::ExpectLabel(rig, c.row, c.column, c.cells);
}

}  // namespace
}  // namespace tessalum
