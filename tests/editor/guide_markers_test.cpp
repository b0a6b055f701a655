// Guide marker positions: the start values from hot zone 2, lookup by letter, and which one-step
// moves keep the marker order (the same answers as the main loop's refusal rules).
#include "editor/guide_markers.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/editor/editor_screen.h"

namespace tessalum {
namespace {

TEST(GuideMarkers, StartPositionsCountFromHotZoneTwo) {
  SharedTables tables = test::BuiltTables();
  const GuideMarkers start = StartGuideMarkers(tables);
  EXPECT_EQ(start.a, 6);
  EXPECT_EQ(start.b, 9);
  EXPECT_EQ(start.z, 15);
  EXPECT_EQ(start.d, 17);
  EXPECT_EQ(start.l, 10);
  EXPECT_EQ(start.r, 17);

  // The grid moves 3 rows up and 24 columns right but keeps its 14 by 16 size, so every start
  // value shifts by the same amount: a goes from 6 to 3, l from 10 to 34.
  tables.zoneTable[zone::kEditGrid] = {2, 30, 15, 45, 2};
  const GuideMarkers moved = StartGuideMarkers(tables);
  EXPECT_EQ(moved.a, 3);
  EXPECT_EQ(moved.d, 14);
  EXPECT_EQ(moved.l, 34);
  EXPECT_EQ(moved.r, 41);
}

TEST(GuideMarkers, PositionByLetter) {
  // Each field holds its own place in the letter order, so a letter mapped to the wrong field
  // shows up as a wrong number.
  GuideMarkers markers{1, 2, 3, 4, 5, 6};
  const std::string letters = "ABZDLR";
  for (std::size_t k = 0; k < letters.size(); ++k) {
    // Must be an ASSERT: the next line dereferences the pointer.
    ASSERT_NE(MarkerPosition(markers, letters[k]), nullptr) << letters[k];
    EXPECT_EQ(*MarkerPosition(markers, letters[k]), static_cast<int16_t>(k + 1)) << letters[k];
  }
  *MarkerPosition(markers, 'Z') = 12;
  // The pointer leads to the field itself, not to a copy, so callers can move a marker through it.
  EXPECT_EQ(markers.z, 12);
  // The explicit length of 10 keeps the trailing zero character in the string; lower-case letters
  // must find nothing either.
  for (char other : std::string("abzdlrXC \0", 10))
    EXPECT_EQ(MarkerPosition(markers, other), nullptr) << other;
}

// The main loop's refusal rules, key by key, for markers in order.
bool RefusedByTheLoop(const GuideMarkers& m, char letter, Direction direction) {
  // Inclusive grid edges, written out instead of read from the tables, so the expected answers
  // hold only for the built tables.
  constexpr int top = 5, bottom = 18, left = 6, right = 21;
  const bool up = direction == Direction::kUp;
  const bool leftwards = direction == Direction::kLeft;
  // Equality is enough because ordered neighbours are at least one apart. With a = 6 and b = 9, A
  // may go down (7 is not 9); with a = 8 it is refused.
  switch (letter) {
    case 'A': return up ? m.a == top : m.a + 1 == m.b;
    case 'B': return up ? m.b - 1 == m.a : m.b + 1 == m.z;
    case 'Z': return up ? m.z - 1 == m.b : m.z + 1 == m.d;
    case 'D': return up ? m.d - 1 == m.z : m.d == bottom;
    case 'L': return leftwards ? m.l == left : m.l + 1 == m.r;
    case 'R': return leftwards ? m.r - 1 == m.l : m.r == right;
  }
  return true;
}

TEST(GuideMarkers, MoveAllowedExactlyWhenTheLoopWouldNotRefuseIt) {
  const SharedTables tables = test::BuiltTables();
  // Packed top-left, only D down and R right have room; packed bottom-right, only A up and L left.
  const GuideMarkers configurations[] = {
      StartGuideMarkers(tables),
      {5, 6, 7, 8, 6, 7},        // packed at the top-left
      {15, 16, 17, 18, 20, 21},  // packed at the bottom-right
      {5, 9, 14, 18, 6, 21},     // spread to the edges
  };
  for (const GuideMarkers& m : configurations) {
    // The equality rules above give meaningful answers only for markers in order.
    ASSERT_TRUE(MarkersInOrder(tables, m));
    for (char letter : std::string("ABZD"))
      for (Direction direction : {Direction::kUp, Direction::kDown}) {
        SCOPED_TRACE(std::string(1, letter) + (direction == Direction::kUp ? " up" : " down") +
                     " from a=" + std::to_string(m.a) + " d=" + std::to_string(m.d));
        EXPECT_EQ(MarkerMoveAllowed(tables, m, letter, direction), !RefusedByTheLoop(m, letter, direction));
      }
    for (char letter : std::string("LR"))
      for (Direction direction : {Direction::kLeft, Direction::kRight}) {
        SCOPED_TRACE(std::string(1, letter) + (direction == Direction::kLeft ? " left" : " right") +
                     " from l=" + std::to_string(m.l));
        EXPECT_EQ(MarkerMoveAllowed(tables, m, letter, direction), !RefusedByTheLoop(m, letter, direction));
      }
  }
}

TEST(GuideMarkers, NoMoveAcrossTheAxisOrForOtherLetters) {
  const SharedTables tables = test::BuiltTables();
  // From the start positions every marker has room both ways on its own axis, so a refusal here
  // can only come from the axis or the letter.
  const GuideMarkers m = StartGuideMarkers(tables);
  for (char letter : std::string("ABZD")) {
    EXPECT_FALSE(MarkerMoveAllowed(tables, m, letter, Direction::kLeft)) << letter;
    EXPECT_FALSE(MarkerMoveAllowed(tables, m, letter, Direction::kRight)) << letter;
  }
  for (char letter : std::string("LR")) {
    EXPECT_FALSE(MarkerMoveAllowed(tables, m, letter, Direction::kUp)) << letter;
    EXPECT_FALSE(MarkerMoveAllowed(tables, m, letter, Direction::kDown)) << letter;
  }
  for (char letter : std::string("abzdlrQ"))
    for (Direction direction : {Direction::kUp, Direction::kDown, Direction::kLeft, Direction::kRight})
      EXPECT_FALSE(MarkerMoveAllowed(tables, m, letter, direction)) << letter;
}

TEST(GuideMarkers, OrderCoversBothAxesAndTheGridEdges) {
  const SharedTables tables = test::BuiltTables();
  // The edges themselves are legal, and so are neighbours one step apart.
  EXPECT_TRUE(MarkersInOrder(tables, {5, 6, 7, 18, 6, 21}));
  // Each entry breaks a single rule, such as a above the top row, z level with d, or l equal to r,
  // so a dropped check fails on its own row.
  const GuideMarkers broken[] = {
      {4, 6, 7, 18, 6, 21},
      {5, 5, 7, 18, 6, 21},
      {5, 8, 7, 18, 6, 21},
      {5, 6, 7, 19, 6, 21},
      {5, 6, 18, 18, 6, 21},
      {5, 6, 7, 18, 5, 21},
      {5, 6, 7, 18, 9, 9},
      {5, 6, 7, 18, 6, 22},
  };
  for (const GuideMarkers& m : broken)
    EXPECT_FALSE(MarkersInOrder(tables, m))
        << m.a << " " << m.b << " " << m.z << " " << m.d << " " << m.l << " " << m.r;
}

}  // namespace
}  // namespace tessalum
