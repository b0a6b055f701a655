// Picking palette codes and painting them: the highlight and PickPending, the LastPainted rule, the
// eraser, and drags run pass by pass through the scripted mouse, where each entered cell is painted
// once and a pointer resting on a cell writes nothing more.
#include "editor/pick_and_paint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/grid_shift.h"
#include "tests/editor/editor_screen.h"
#include "tests/support/screen_snapshot.h"

namespace tessalum {
namespace {

class PickAndPaintTest : public ::testing::Test {
 protected:
  void Pick(int row, int column) {
    PickCode(screen.rig.console, screen.tables, screen.state, static_cast<int16_t>(row),
             static_cast<int16_t>(column));
  }
  void Paint(int row, int column) {
    PaintCell(screen.rig.console, screen.tables, screen.state, static_cast<int16_t>(row),
              static_cast<int16_t>(column));
  }
  uint64_t Writes() const { return screen.rig.pc.memory.WriteCount(); }
  // Cells of the whole screen that differ from a snapshot, as "row,column" strings.
  std::vector<std::string> ChangedSince(const std::array<uint8_t, kScreenMemorySize>& before) const {
    std::vector<std::string> changed;
    for (int row = 1; row <= 25; ++row)
      for (int column = 1; column <= 80; ++column) {
        const uint32_t at = test::Rig::Offset(row, column);
        const auto& now = screen.rig.pc.memory.Screen();
        if (now[at] != before[at] || now[at + 1] != before[at + 1])
          changed.push_back(std::to_string(row) + "," + std::to_string(column));
      }
    return changed;
  }
  test::EditorScreen screen;
};

TEST_F(PickAndPaintTest, StartsWithTheDoubleCornerHighlightedAndNothingPainted) {
  EXPECT_EQ(screen.state.currentCode, 201);
  EXPECT_EQ(screen.state.paletteHighlight, (CellPosition{3, 42}));
  EXPECT_EQ(screen.state.lastPainted, (CellPosition{0, 0}));
  EXPECT_FALSE(screen.state.pickPending);
  EXPECT_EQ(screen.Char(3, 42), 201);
  EXPECT_EQ(screen.Attr(3, 42), 0x3E);
}

TEST_F(PickAndPaintTest, PickMovesTheHighlightAndSetsPickPending) {
  const auto before = screen.rig.pc.memory.Screen();
  Pick(5, 46);  // palette row 2, column 5, the double right junction
  EXPECT_EQ(screen.state.currentCode, 185);
  EXPECT_EQ(screen.state.paletteHighlight, (CellPosition{5, 46}));
  EXPECT_TRUE(screen.state.pickPending);
  EXPECT_EQ(screen.Char(3, 42), 201);
  EXPECT_EQ(screen.Attr(3, 42), 0x30);
  EXPECT_EQ(screen.Char(5, 46), 185);
  EXPECT_EQ(screen.Attr(5, 46), 0x3E);
  EXPECT_EQ(ChangedSince(before), (std::vector<std::string>{"3,42", "5,46"}));
  EXPECT_EQ(screen.rig.pc.mouse.Visibility(), 0);
}

TEST_F(PickAndPaintTest, PickingTheHighlightedCellAgainChangesNothing) {
  Pick(10, 68);  // small square
  screen.state.pickPending = false;
  const uint64_t writes = Writes();
  Pick(10, 68);
  EXPECT_EQ(Writes(), writes);
  EXPECT_FALSE(screen.state.pickPending);
  EXPECT_EQ(screen.state.currentCode, 254);
}

TEST_F(PickAndPaintTest, BlankCellsArePickedAndMoveTheHighlight) {
  Pick(4, 41);  // a blank row
  EXPECT_EQ(screen.state.currentCode, 32);
  EXPECT_EQ(screen.Attr(4, 41), 0x3E);
  EXPECT_EQ(screen.Char(4, 41), ' ');
  screen.state.pickPending = false;
  Pick(4, 50);  // another blank: same code, other place
  EXPECT_TRUE(screen.state.pickPending);
  EXPECT_EQ(screen.state.paletteHighlight, (CellPosition{4, 50}));
  EXPECT_EQ(screen.Attr(4, 41), 0x30);
  EXPECT_EQ(screen.Attr(4, 50), 0x3E);
}

TEST_F(PickAndPaintTest, PositionsOffThePaletteOrTheGridDoNothing) {
  const uint64_t writes = Writes();
  const EditState before = screen.state;
  const int offPalette[][2] = {{2, 41}, {11, 50}, {3, 40}, {3, 70}, {0, 0}, {-1, 42}};
  for (const auto& p : offPalette) Pick(p[0], p[1]);
  const int offGrid[][2] = {{4, 6}, {19, 6}, {5, 5}, {5, 22}, {0, 0}, {3, 42}};
  for (const auto& p : offGrid) Paint(p[0], p[1]);
  EXPECT_EQ(Writes(), writes);
  EXPECT_EQ(screen.state.currentCode, before.currentCode);
  EXPECT_EQ(screen.state.paletteHighlight, before.paletteHighlight);
  EXPECT_EQ(screen.state.lastPainted, before.lastPainted);
}

TEST_F(PickAndPaintTest, PaintWritesTheCodeInLightGreyOnce) {
  const auto before = screen.rig.pc.memory.Screen();
  Paint(5, 6);  // the first paint always writes
  EXPECT_EQ(screen.Char(5, 6), 201);
  EXPECT_EQ(screen.Attr(5, 6), 0x07);
  EXPECT_EQ(ChangedSince(before), std::vector<std::string>{"5,6"});
  EXPECT_EQ(screen.state.lastPainted, (CellPosition{5, 6}));
  EXPECT_EQ(screen.rig.pc.mouse.Visibility(), 0);

  // The same cell again does nothing, even after the cell was changed behind the editor's back.
  test::Poke(screen.rig, 5, 6, 'x', 0x00);
  const uint64_t writes = Writes();
  Paint(5, 6);
  EXPECT_EQ(Writes(), writes);
  EXPECT_EQ(screen.Char(5, 6), 'x');

  // After another cell, it is painted again; after a pick, even without leaving it.
  Paint(5, 7);
  Paint(5, 6);
  EXPECT_EQ(screen.Char(5, 6), 201);
  Pick(3, 44);  // double top junction
  Paint(5, 6);
  EXPECT_EQ(screen.Char(5, 6), 203);
  EXPECT_FALSE(screen.state.pickPending);
}

TEST_F(PickAndPaintTest, ABlankCodeErases) {
  Paint(10, 10);
  Pick(4, 41);
  Paint(10, 10);
  EXPECT_EQ(screen.Char(10, 10), ' ');
  EXPECT_EQ(screen.Attr(10, 10), 0x07);
}

TEST_F(PickAndPaintTest, AShiftDoesNotMoveLastPainted) {
  Paint(10, 10);
  ShiftDrawing(screen.rig.console, screen.tables, screen.markers, Direction::kDown);
  EXPECT_EQ(screen.state.lastPainted, (CellPosition{10, 10}));
  EXPECT_EQ(screen.Char(10, 10), ' ');  // the drawing moved down to row 11
  Paint(10, 10);
  EXPECT_EQ(screen.Char(10, 10), ' ');
  EXPECT_EQ(screen.Char(11, 10), 201);
}

TEST_F(PickAndPaintTest, DragAcrossThePaletteHighlightsCellByCell) {
  screen.rig.host.MouseAtCell(3, 44, 1)
      .MouseAtCell(3, 44, 1)
      .MouseAtCell(3, 45, 1)
      .MouseAtCell(3, 46, 1)
      .MouseAtCell(3, 46, 1)
      .MouseAtCell(3, 46, 0);
  const std::vector<test::Pass> passes = screen.RunScript();
  std::vector<bool> wrote;
  for (const test::Pass& pass : passes) wrote.push_back(pass.wrote);
  EXPECT_EQ(wrote, (std::vector<bool>{true, false, true, true, false, false}));
  EXPECT_EQ(screen.state.currentCode, 187);  // double top-right corner
  EXPECT_EQ(screen.state.paletteHighlight, (CellPosition{3, 46}));
  for (int column = 41; column <= 69; ++column)
    EXPECT_EQ(screen.Attr(3, column), column == 46 ? 0x3E : 0x30) << column;
}

TEST_F(PickAndPaintTest, DragAcrossTheGridPaintsEachEnteredCellOnce) {
  screen.rig.host.MouseAtCell(6, 7, 1)
      .MouseAtCell(6, 7, 1)
      .MouseAtCell(6, 7, 1)
      .MouseAtCell(6, 8, 1)
      .MouseAtCell(7, 8, 1)
      .MouseAtCell(7, 8, 1)
      .MouseAtCell(7, 5, 1)  // onto the grid frame: no zone 2
      .MouseAtCell(7, 8, 1)  // back onto the cell painted last: nothing
      .MouseAtCell(7, 9, 1)
      .MouseAtCell(7, 9, 0);
  const std::vector<test::Pass> passes = screen.RunScript();
  std::vector<bool> wrote;
  for (const test::Pass& pass : passes) wrote.push_back(pass.wrote);
  EXPECT_EQ(wrote, (std::vector<bool>{true, false, false, true, true, false, false, false, true, false}));
  // Painted: (6,7), (6,8), (7,8), (7,9); the grid frame and every other cell untouched.
  EXPECT_TRUE(test::MatchesSnapshot(screen.rig.pc, "editor/snapshots/grid_drag_painted"));
}

TEST_F(PickAndPaintTest, EveryPaletteCellPaintsTheCodeItShows) {
  for (int row = 3; row <= 10; ++row)
    for (int column = 41; column <= 69; ++column) {
      const uint8_t shown = screen.Char(row, column);
      const int gridRow = 5 + (row - 3) % 14, gridColumn = 6 + (column - 41) % 16;
      screen.rig.host.Click(row, column).Click(gridRow, gridColumn);
      screen.RunScript();
      ASSERT_EQ(screen.Char(gridRow, gridColumn), shown) << "palette cell at " << row << "," << column;
      ASSERT_EQ(screen.Attr(gridRow, gridColumn), 0x07) << "palette cell at " << row << "," << column;
    }
}

TEST_F(PickAndPaintTest, APickBetweenTwoClicksOnOneCellRepaintsIt) {
  screen.rig.host.Click(8, 12).Click(8, 12).Click(5, 44).Click(8, 12);  // paint, nothing, pick, paint
  const std::vector<test::Pass> passes = screen.RunScript();
  std::vector<bool> wrote;
  for (const test::Pass& pass : passes) wrote.push_back(pass.wrote);
  EXPECT_EQ(wrote, (std::vector<bool>{true, false, false, false, true, false, true, false}));
  EXPECT_EQ(screen.Char(8, 12), 206);  // double cross, palette row 2, column 3
  EXPECT_EQ(screen.Attr(8, 12), 0x07);
}

}  // namespace
}  // namespace tessalum
