// Shifting the drawing: the grid's cells move one step with the markers of that axis, the edge row or
// column is lost, the freed one turns blank in its old colours, and nothing else on screen changes.
#include "editor/grid_shift.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tests/editor/editor_screen.h"
#include "tests/support/screen_snapshot.h"

namespace tessalum {
namespace {

constexpr int kTop = 5, kLeft = 6, kBottom = 18, kRight = 21;

// Every cell differs from its neighbours (the characters run "!" to "z" row by row, 16 to a row);
// attributes mix painted, untouched and restored colours.
void PaintPattern(test::Rig& rig) {
  const uint8_t attributes[] = {0x07, 0x00, 0x1E, 0x07, 0x4F};
  for (int row = kTop; row <= kBottom; ++row)
    for (int column = kLeft; column <= kRight; ++column) {
      const int n = (row - kTop) * 16 + (column - kLeft);
      test::Poke(rig, row, column, static_cast<uint8_t>(33 + n % 90), attributes[n % 5]);
    }
}

struct Shift {
  const char* name;
  Direction direction;
  int rowStep;
  int columnStep;
};

const Shift kShifts[] = {
    {"down", Direction::kDown, 1, 0},
    {"up", Direction::kUp, -1, 0},
    {"left", Direction::kLeft, 0, -1},
    {"right", Direction::kRight, 0, 1},
};

// Each cell shows its neighbour from the side opposite the direction, the freed edge is blank in the
// colours it had, the old edge row or column on the leading side is gone, the markers of the axis
// moved with unchanged labels, and nothing else on screen changed.
TEST(ShiftDrawing, MovesTheDrawingAndTheMarkersOfItsAxis) {
  test::EditorScreen unshifted;
  PaintPattern(unshifted.rig);
  EXPECT_TRUE(test::MatchesSnapshot(unshifted.rig.pc, "editor/snapshots/shift_pattern"));
  for (const Shift& shift : kShifts) {
    SCOPED_TRACE(shift.name);
    test::EditorScreen screen;
    PaintPattern(screen.rig);
    const GuideMarkers start = screen.markers;

    ShiftDrawing(screen.rig.console, screen.tables, screen.markers, shift.direction);

    GuideMarkers moved = start;
    for (int16_t* p : {&moved.a, &moved.b, &moved.z, &moved.d}) *p = static_cast<int16_t>(*p + shift.rowStep);
    for (int16_t* p : {&moved.l, &moved.r}) *p = static_cast<int16_t>(*p + shift.columnStep);
    EXPECT_EQ(screen.markers.a, moved.a);
    EXPECT_EQ(screen.markers.b, moved.b);
    EXPECT_EQ(screen.markers.z, moved.z);
    EXPECT_EQ(screen.markers.d, moved.d);
    EXPECT_EQ(screen.markers.l, moved.l);
    EXPECT_EQ(screen.markers.r, moved.r);
    EXPECT_TRUE(test::MatchesSnapshot(screen.rig.pc, std::string("editor/snapshots/shift_") + shift.name));
    EXPECT_EQ(screen.rig.pc.mouse.Visibility(), 0);
  }
}

TEST(ShiftDrawing, AnEdgeRowIsLostNotWrapped) {
  test::EditorScreen screen;
  for (int column = kLeft; column <= kRight; ++column) test::Poke(screen.rig, kBottom, column, 219, 0x07);
  ShiftDrawing(screen.rig.console, screen.tables, screen.markers, Direction::kDown);
  for (int row = kTop; row <= kBottom; ++row)
    for (int column = kLeft; column <= kRight; ++column) {
      EXPECT_EQ(screen.rig.Char(row, column), ' ') << row << "," << column;
      // The freed top row kept its colours (0x00), the bottom row those of the row above it.
      EXPECT_EQ(screen.rig.Attr(row, column), 0x00) << row << "," << column;
    }
}

TEST(ShiftDrawing, StopsWhenTheLeadingMarkerReachesTheEdge) {
  struct Case {
    const char* name;
    Direction direction;
    int allowed;  // shifts possible from the start positions
  };
  // Down: D 17 -> 18. Up: A 6 -> 5. Left: L 10 -> 6. Right: R 17 -> 21.
  const Case cases[] = {{"down", Direction::kDown, 1},
                        {"up", Direction::kUp, 1},
                        {"left", Direction::kLeft, 4},
                        {"right", Direction::kRight, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::EditorScreen screen;
    PaintPattern(screen.rig);
    for (int k = 0; k < c.allowed; ++k) {
      ASSERT_TRUE(ShiftAllowed(screen.tables, screen.markers, c.direction)) << k;
      ShiftDrawing(screen.rig.console, screen.tables, screen.markers, c.direction);
    }
    EXPECT_FALSE(ShiftAllowed(screen.tables, screen.markers, c.direction));
    const GuideMarkers atEdge = screen.markers;
    const auto screenAtEdge = screen.rig.pc.memory.Screen();
    ShiftDrawing(screen.rig.console, screen.tables, screen.markers, c.direction);
    EXPECT_TRUE(screen.rig.pc.memory.Screen() == screenAtEdge);
    EXPECT_EQ(screen.markers.a, atEdge.a);
    EXPECT_EQ(screen.markers.d, atEdge.d);
    EXPECT_EQ(screen.markers.l, atEdge.l);
    EXPECT_EQ(screen.markers.r, atEdge.r);
    EXPECT_TRUE(MarkersInOrder(screen.tables, screen.markers));
  }
}

TEST(ShiftAllowed, FollowsTheLeadingMarker) {
  const SharedTables tables = test::BuiltTables();
  struct Case {
    GuideMarkers markers;
    bool down, up, left, right;
  };
  const Case cases[] = {
      {{6, 9, 15, 17, 10, 17}, true, true, true, true},
      {{5, 9, 15, 18, 6, 21}, false, false, false, false},
      {{5, 6, 7, 8, 20, 21}, true, false, true, false},
      {{11, 12, 13, 18, 6, 7}, false, true, false, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShiftAllowed(tables, c.markers, Direction::kDown), c.down);
    EXPECT_EQ(ShiftAllowed(tables, c.markers, Direction::kUp), c.up);
    EXPECT_EQ(ShiftAllowed(tables, c.markers, Direction::kLeft), c.left);
    EXPECT_EQ(ShiftAllowed(tables, c.markers, Direction::kRight), c.right);
  }
}

}  // namespace
}  // namespace tessalum
