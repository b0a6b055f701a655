// The main loop over scripted mouse and keys: picking and painting by drag, the right button, the
// arrow keys shifting the drawing with the row or column at the leading edge lost, their refusals,
// the order of a pass (a click on [Quit] still lets the waiting key run), and a loop without mouse.
#include <gtest/gtest.h>

#include <array>

#include "common/grid_geometry.h"
#include "shell/main_event_loop.h"
#include "tests/support/app_rig.h"
#include "tests/support/screen_snapshot.h"

namespace tessalum {
namespace {

using test::AppRig;
using Positions = std::array<int, 6>;  // A, B, Z, D, L, R

Positions Of(const GuideMarkers& m) { return {m.a, m.b, m.z, m.d, m.l, m.r}; }

constexpr uint8_t kDoubleTopLeft = 201;  // the start code
constexpr uint8_t kDoubleTopTee = 203;   // palette cell (0, 3), at row 3, column 44

// Cells of the grid that hold a non-blank character.
int PaintedCells(const AppRig& app) {
  int count = 0;
  for (int row = kGridTop; row < kGridTop + kGridRows; ++row)
    for (int column = kGridLeft; column < kGridLeft + kGridColumns; ++column) count += app.Char(row, column) != ' ';
  return count;
}

TEST(MainLoopTest, StartCodeIsHighlightedInYellow) {
  AppRig app;
  app.Start();
  app.RunLoop();
  EXPECT_EQ(app.Char(3, 42), kDoubleTopLeft);
  EXPECT_EQ(app.Attr(3, 42), 0x3E);
  EXPECT_EQ(app.program.edit.currentCode, kDoubleTopLeft);
}

TEST(MainLoopTest, DragPicksAlongThePaletteThenPaintsEveryEnteredCell) {
  AppRig app;
  app.rig.pc.dos.Faults().SetDiskFullAfter('C', 1234567);  // a free-space figure of its own on the screen
  app.Start();
  app.Mouse(3, 42, 1);
  app.Mouse(3, 43, 1);  // a blank cell: picked, highlight invisible
  app.Mouse(3, 44, 1);
  app.Mouse(3, 44, 0);
  app.Mouse(6, 7, 1);
  app.Mouse(6, 8, 1);
  app.Mouse(7, 8, 1);
  app.Mouse(7, 8, 0);
  app.RunLoop();

  // The old highlight back in black on cyan, the double top junction highlighted, and it painted
  // into (6,7), (6,8) and (7,8) in light grey.
  EXPECT_TRUE(test::MatchesSnapshot(app.rig.pc, "shell/snapshots/drag_picked_and_painted"));
  EXPECT_EQ(app.program.edit.lastPainted, (CellPosition{7, 8}));
}

TEST(MainLoopTest, RightButtonOverTheGridPaintsNothing) {
  AppRig app;
  app.Start();
  app.Mouse(10, 10, 2);
  app.Mouse(10, 10, 0);
  // It opens the help viewer instead; without a help file its message waits for the Space bar.
  app.Script().Idle(3).Key(' ');
  app.RunLoop();
  EXPECT_EQ(app.Char(10, 10), ' ');
  EXPECT_EQ(app.Attr(10, 10), 0x00);
}

TEST(MainLoopTest, QuitClickStillRunsTheKeyOfTheSamePass) {
  AppRig app;
  app.Start();
  // The press on [Quit] reaches the mouse poll, the key the read that follows in the same pass.
  app.Script().MouseAtCell(21, 70, 1).Key('a');
  MainEventLoop(app.program);
  EXPECT_EQ(app.program.markers.a, 7);
}

TEST(MainLoopTest, ClicksOnThePanelOutsideItsButtonsDoNothing) {
  AppRig app;
  app.Start();
  app.Click(21, 61);  // between [Load File] and [Help]: hot zone 3
  app.Click(15, 60);  // a character strip cell
  app.Click(1, 1);    // no hot zone
  app.Click(5, 6);    // paints, so the loop is known to have seen the clicks
  app.RunLoop();
  EXPECT_EQ(PaintedCells(app), 1);
  EXPECT_EQ(app.Text(21, 37, 38), "[Save File] [Load File]  [Help] [Quit]");
}

struct ShiftCase {
  const char* name;
  uint8_t scan;
  std::pair<int, int> edge;   // painted on the leading edge: lost
  std::pair<int, int> inner;  // painted inside: moves one cell
  std::pair<int, int> step;
  Positions markers;
};

class ShiftTest : public testing::TestWithParam<ShiftCase> {};

TEST_P(ShiftTest, MovesDrawingAndMarkersAndLosesTheLeadingEdge) {
  const ShiftCase& c = GetParam();
  AppRig app;
  app.Start();
  app.Click(c.edge.first, c.edge.second);
  app.Click(c.inner.first, c.inner.second);
  app.TypeExtended(c.scan);
  app.RunLoop();
  const int row = c.inner.first + c.step.first, column = c.inner.second + c.step.second;
  EXPECT_EQ(app.Char(row, column), kDoubleTopLeft);
  EXPECT_EQ(app.Attr(row, column), 0x07);
  EXPECT_EQ(app.Char(c.inner.first, c.inner.second), ' ');
  EXPECT_EQ(PaintedCells(app), 1) << "the edge cell fell off the grid";
  EXPECT_EQ(Of(app.program.markers), c.markers);
  EXPECT_EQ(app.rig.host.bells, 0);
  // The distances between markers are unchanged.
  EXPECT_EQ(app.Text(app.program.markers.a, 25, 4), "A +9");
  EXPECT_EQ(app.Text(21, app.program.markers.r, 4), "R +7");
}

INSTANTIATE_TEST_SUITE_P(
    Arrows, ShiftTest,
    testing::Values(ShiftCase{"Down", 80, {18, 8}, {10, 8}, {1, 0}, {7, 10, 16, 18, 10, 17}},
                    ShiftCase{"Up", 72, {5, 9}, {10, 9}, {-1, 0}, {5, 8, 14, 16, 10, 17}},
                    ShiftCase{"Left", 75, {10, 6}, {10, 12}, {0, -1}, {6, 9, 15, 17, 9, 16}},
                    ShiftCase{"Right", 77, {10, 21}, {10, 12}, {0, 1}, {6, 9, 15, 17, 11, 18}}),
    [](const testing::TestParamInfo<ShiftCase>& info) { return info.param.name; });

struct ArrowRefusalCase {
  const char* name;
  const char* setup;  // marker keys that bring the leading marker to the edge
  uint8_t scan;
};

class ArrowRefusalTest : public testing::TestWithParam<ArrowRefusalCase> {};

TEST_P(ArrowRefusalTest, BeepsAndLeavesTheDrawing) {
  const ArrowRefusalCase& c = GetParam();
  AppRig app;
  app.Start();
  app.Click(12, 12);
  app.Type(c.setup);
  const Positions before = [&] {
    AppRig probe;
    probe.Start();
    probe.Type(c.setup);
    probe.RunLoop();
    return Of(probe.program.markers);
  }();
  app.TypeExtended(c.scan);
  app.RunLoop();
  EXPECT_EQ(app.rig.host.bells, 1);
  EXPECT_EQ(Of(app.program.markers), before);
  EXPECT_EQ(app.Char(12, 12), kDoubleTopLeft);
  EXPECT_EQ(PaintedCells(app), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, ArrowRefusalTest,
    testing::Values(ArrowRefusalCase{"DownWithDOnTheBottomRow", "d", 80},
                    ArrowRefusalCase{"UpWithAOnTheTopRow", "A", 72},
                    ArrowRefusalCase{"LeftWithLOnTheLeftColumn", "LLLL", 75},
                    ArrowRefusalCase{"RightWithROnTheRightColumn", "RRRR", 77}),
    [](const testing::TestParamInfo<ArrowRefusalCase>& info) { return info.param.name; });

TEST(MainLoopTest, ShiftAllowedOnceMoreThenRefused) {
  AppRig app;
  app.Start();
  app.Click(17, 10);
  app.TypeExtended(80);  // D 17 -> 18, the drawing moves to row 18
  app.TypeExtended(80);  // refused, though rows above A are free
  app.RunLoop();
  EXPECT_EQ(app.program.markers.d, 18);
  EXPECT_EQ(app.Char(18, 10), kDoubleTopLeft);
  EXPECT_EQ(app.rig.host.bells, 1);
}

TEST(MainLoopTest, TrailingEdgeKeepsItsColoursAndLastPaintedStays) {
  AppRig app;
  app.Start();
  app.Click(18, 6);      // bottom row
  app.TypeExtended(72);  // Up: row 18 is blanked, keeping 0x07
  app.Click(17, 6);      // the cell painted last is (18, 6), so this one is new: it paints
  app.Click(10, 10);
  app.TypeExtended(77);  // Right: (10, 10) moves to (10, 11)
  app.Click(10, 10);     // the cell painted last, no new pick: nothing is painted
  app.RunLoop();
  EXPECT_EQ(app.Char(18, 6), ' ');
  EXPECT_EQ(app.Attr(18, 6), 0x07);
  EXPECT_EQ(app.Char(17, 7), kDoubleTopLeft) << "the shifted cell moved right with the drawing";
  EXPECT_EQ(app.Char(10, 11), kDoubleTopLeft);
  EXPECT_EQ(app.Char(10, 10), ' ');
}

TEST(MainLoopTest, KeysStillWorkWithoutAMouse) {
  AppRig app;
  app.Start();
  app.rig.console.mouse.present = 0;  // as if no driver had been found
  app.Mouse(10, 10, 1);
  app.Type("z");
  app.RunLoop();
  EXPECT_EQ(app.program.markers.z, 16);
  EXPECT_EQ(app.Char(10, 10), ' ');
}

}  // namespace
}  // namespace tessalum
