// Moving one guide marker: the old ticks and label disappear, the marker shows one step further,
// labels that count from the moved marker change, and disallowed moves leave everything alone. A
// moved marker must leave the screen exactly as the edit window drawn afresh with the markers where
// they end up (that drawing is itself pinned by the edit window's expected screens).
#include "editor/marker_moves.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/edit_window.h"
#include "tests/editor/editor_screen.h"
#include "tests/support/screen_snapshot.h"

namespace tessalum {
namespace {

struct Move {
  char letter;
  Direction direction;
};

std::string Describe(const Move& move) {
  static const char* names[] = {"up", "down", "left", "right"};
  return std::string(1, move.letter) + " " + names[static_cast<int>(move.direction)];
}

// The start screen with the edit window drawn again for the markers given.
test::ScreenCells WindowDrawnFor(const GuideMarkers& markers) {
  test::EditorScreen fresh;
  DrawEditWindow(fresh.rig.console, fresh.tables, markers);
  return test::CellsOf(fresh.rig.pc);
}

class MarkerMoveTest : public ::testing::Test {
 protected:
  void Apply(const Move& move) {
    MoveMarker(screen.rig.console, screen.tables, screen.markers, move.letter, move.direction);
  }
  void ExpectWindowFor(const GuideMarkers& markers) {
    EXPECT_EQ(screen.markers.a, markers.a);
    EXPECT_EQ(screen.markers.b, markers.b);
    EXPECT_EQ(screen.markers.z, markers.z);
    EXPECT_EQ(screen.markers.d, markers.d);
    EXPECT_EQ(screen.markers.l, markers.l);
    EXPECT_EQ(screen.markers.r, markers.r);
    EXPECT_TRUE(test::SameScreen(test::CellsOf(screen.rig.pc), WindowDrawnFor(markers)));
  }
  test::EditorScreen screen;
};

TEST_F(MarkerMoveTest, EveryMarkerOneStepEachWay) {
  struct Case {
    Move move;
    GuideMarkers after;
  };
  const Case cases[] = {
      {{'A', Direction::kDown}, {7, 9, 15, 17, 10, 17}},
      {{'A', Direction::kUp}, {5, 9, 15, 17, 10, 17}},
      {{'B', Direction::kDown}, {6, 10, 15, 17, 10, 17}},
      {{'B', Direction::kUp}, {6, 8, 15, 17, 10, 17}},
      {{'Z', Direction::kDown}, {6, 9, 16, 17, 10, 17}},
      {{'Z', Direction::kUp}, {6, 9, 14, 17, 10, 17}},
      {{'D', Direction::kDown}, {6, 9, 15, 18, 10, 17}},
      {{'D', Direction::kUp}, {6, 9, 15, 16, 10, 17}},
      {{'L', Direction::kLeft}, {6, 9, 15, 17, 9, 17}},
      {{'L', Direction::kRight}, {6, 9, 15, 17, 11, 17}},
      {{'R', Direction::kLeft}, {6, 9, 15, 17, 10, 16}},
      {{'R', Direction::kRight}, {6, 9, 15, 17, 10, 18}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Describe(c.move));
    test::EditorScreen fresh;
    MoveMarker(fresh.rig.console, fresh.tables, fresh.markers, c.move.letter, c.move.direction);
    EXPECT_EQ(fresh.markers.a, c.after.a);
    EXPECT_EQ(fresh.markers.b, c.after.b);
    EXPECT_EQ(fresh.markers.z, c.after.z);
    EXPECT_EQ(fresh.markers.d, c.after.d);
    EXPECT_EQ(fresh.markers.l, c.after.l);
    EXPECT_EQ(fresh.markers.r, c.after.r);
    EXPECT_TRUE(test::SameScreen(test::CellsOf(fresh.rig.pc), WindowDrawnFor(c.after)));
  }
}

TEST_F(MarkerMoveTest, MovingZRelabelsTheOtherRowMarkersInPlace) {
  Apply({'Z', Direction::kUp});
  EXPECT_TRUE(test::MatchesSnapshot(screen.rig.pc, "editor/snapshots/marker_z_moved_up"));
}

TEST_F(MarkerMoveTest, MovingLRelabelsR) {
  Apply({'L', Direction::kRight});
  EXPECT_TRUE(test::MatchesSnapshot(screen.rig.pc, "editor/snapshots/marker_l_moved_right"));
}

TEST_F(MarkerMoveTest, WidestDistancesFillTheLabel) {
  Apply({'D', Direction::kDown});                               // D to 18
  for (int k = 0; k < 2; ++k) Apply({'Z', Direction::kDown});   // Z to 17
  Apply({'A', Direction::kUp});                                 // A to 5
  for (int k = 0; k < 4; ++k) Apply({'L', Direction::kLeft});   // L to 6
  for (int k = 0; k < 4; ++k) Apply({'R', Direction::kRight});  // R to 21
  ExpectWindowFor({5, 9, 17, 18, 6, 21});
  EXPECT_TRUE(test::MatchesSnapshot(screen.rig.pc, "editor/snapshots/markers_widest_apart"));
}

TEST_F(MarkerMoveTest, WalkingToEveryStopAndBackLeavesNothingBehind) {
  // Markers walked to the grid's edges and up against their neighbours, with the window checked at
  // every stop, so stale ticks or labels and overlapping labels would show.
  const struct {
    Move move;
    int times;
  } legs[] = {
      {{'A', Direction::kUp}, 1},
      {{'B', Direction::kUp}, 3},
      {{'B', Direction::kDown}, 8},
      {{'Z', Direction::kDown}, 1},
      {{'D', Direction::kDown}, 1},
      {{'Z', Direction::kDown}, 1},
      {{'Z', Direction::kUp}, 1},
      {{'D', Direction::kUp}, 1},
      {{'A', Direction::kDown}, 8},
      {{'L', Direction::kRight}, 6},
      {{'R', Direction::kRight}, 4},
      {{'R', Direction::kLeft}, 4},
      {{'L', Direction::kLeft}, 10},
      {{'R', Direction::kLeft}, 10},
  };
  std::vector<Move> walk;
  for (const auto& leg : legs)
    for (int k = 0; k < leg.times; ++k) walk.push_back(leg.move);
  for (const Move& move : walk) {
    SCOPED_TRACE(Describe(move));
    GuideMarkers want = screen.markers;
    ASSERT_TRUE(MarkerMoveAllowed(screen.tables, want, move.letter, move.direction));
    int16_t& p = *MarkerPosition(want, move.letter);
    p = static_cast<int16_t>(
        p + (move.direction == Direction::kUp || move.direction == Direction::kLeft ? -1 : 1));
    Apply(move);
    ExpectWindowFor(want);
  }
}

TEST_F(MarkerMoveTest, DisallowedMovesChangeNothing) {
  Apply({'A', Direction::kUp});                              // A on the top row
  for (int k = 0; k < 5; ++k) Apply({'B', Direction::kUp});  // B next to A: stops at 6
  const GuideMarkers before = screen.markers;
  ASSERT_EQ(before.a, 5);
  ASSERT_EQ(before.b, 6);
  const auto screenBefore = screen.rig.pc.memory.Screen();
  const Move refused[] = {{'A', Direction::kUp}, {'A', Direction::kDown}, {'B', Direction::kUp}, {'A', Direction::kLeft}, {'L', Direction::kUp}, {'a', Direction::kDown}, {'X', Direction::kDown}};
  for (const Move& move : refused) {
    SCOPED_TRACE(Describe(move));
    Apply(move);
    ExpectWindowFor(before);
    EXPECT_TRUE(screen.rig.pc.memory.Screen() == screenBefore);
  }
}

TEST_F(MarkerMoveTest, PointerShownAgainAfterEachMove) {
  ASSERT_TRUE(screen.rig.pc.mouse.PointerVisible());
  const Move moves[] = {
      {'A', Direction::kDown}, {'Z', Direction::kUp}, {'L', Direction::kRight}, {'R', Direction::kLeft}};
  for (const Move& move : moves) {
    Apply(move);
    EXPECT_TRUE(screen.rig.pc.mouse.PointerVisible()) << Describe(move);
    EXPECT_EQ(screen.rig.pc.mouse.Visibility(), 0) << Describe(move);
  }
}

}  // namespace
}  // namespace tessalum
