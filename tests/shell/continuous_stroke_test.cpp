// A fast drag through the main loop: when the held pointer is seen more than one cell from where it
// was seen last, the grid cells of the straight line between are painted too, along a row, a column,
// a diagonal or a slant, and only inside the grid when the line leaves it or comes in from outside.
// Two drags are never joined, and a drag with its gaps filled is one step of the undo history.
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "tests/support/app_rig.h"

namespace tessalum {
namespace {

using test::AppRig;

constexpr int kTop = 5, kLeft = 6, kBottom = 18, kRight = 21;
using Cell = std::pair<int, int>;

std::vector<Cell> Painted(const AppRig& app) {
  std::vector<Cell> cells;
  for (int row = kTop; row <= kBottom; ++row)
    for (int column = kLeft; column <= kRight; ++column)
      if (app.Char(row, column) != ' ') cells.emplace_back(row, column);
  return cells;
}

// One drag: pressed at the first cell, seen at the others, released at the last.
void Drag(AppRig& app, const std::vector<Cell>& seen) {
  for (const Cell& cell : seen) app.Mouse(cell.first, cell.second, 1);
  app.Mouse(seen.back().first, seen.back().second, 0);
}

std::vector<Cell> Row(int row, int from, int to) {
  std::vector<Cell> cells;
  for (int column = from; column <= to; ++column) cells.emplace_back(row, column);
  return cells;
}

struct DragCase {
  const char* name;
  std::vector<std::vector<Cell>> drags;
  std::vector<Cell> painted;  // in row order
};

TEST(ContinuousStrokeTest, GapsOfADragArePaintedInsideTheGrid) {
  const DragCase cases[] = {
      {"Row", {{{10, 8}, {10, 12}, {10, 16}}}, Row(10, 8, 16)},
      {"Column", {{{6, 10}, {14, 10}}}, {{6, 10}, {7, 10}, {8, 10}, {9, 10}, {10, 10}, {11, 10}, {12, 10}, {13, 10}, {14, 10}}},
      {"Diagonal", {{{12, 12}, {8, 8}}}, {{8, 8}, {9, 9}, {10, 10}, {11, 11}, {12, 12}}},
      {"Slant", {{{6, 6}, {8, 12}}}, {{6, 6}, {6, 7}, {7, 8}, {7, 9}, {7, 10}, {8, 11}, {8, 12}}},
      {"LeavingTheGrid", {{{10, 15}, {10, 27}}}, Row(10, 15, 21)},
      {"ComingInFromOutside", {{{10, 2}, {10, 10}}}, Row(10, 6, 10)},
      {"CrossingTheGrid", {{{2, 13}, {24, 13}}}, {{5, 13}, {6, 13}, {7, 13}, {8, 13}, {9, 13}, {10, 13}, {11, 13}, {12, 13}, {13, 13}, {14, 13}, {15, 13}, {16, 13}, {17, 13}, {18, 13}}},
      {"TwoDragsAreNotJoined", {{{6, 6}}, {{6, 12}}}, {{6, 6}, {6, 12}}},
  };
  for (const DragCase& c : cases) {
    AppRig app;
    app.Start();
    const test::ScreenShot before(app.rig.pc);
    for (const std::vector<Cell>& drag : c.drags) Drag(app, drag);
    app.RunLoop();
    EXPECT_EQ(Painted(app), c.painted) << c.name;
    for (const Cell& cell : c.painted) EXPECT_EQ(app.Attr(cell.first, cell.second), 0x07) << c.name;
    // Nothing outside the grid changed: the frame, the markers and the panel are as they were.
    bool outsideKept = true;
    for (int row = 1; row <= 25; ++row)
      for (int column = 1; column <= 80; ++column) {
        const bool inGrid = row >= kTop && row <= kBottom && column >= kLeft && column <= kRight;
        if (!inGrid && app.Char(row, column) != before.Char(row, column)) outsideKept = false;
      }
    EXPECT_TRUE(outsideKept) << c.name;
  }
}

TEST(ContinuousStrokeTest, AFilledDragIsOneUndoStep) {
  AppRig app;
  app.Start();
  Drag(app, {{10, 8}, {10, 16}, {14, 16}});
  app.Type("u");
  app.Look();
  app.Type("\x12");
  app.RunLoop();
  ASSERT_EQ(app.looks.size(), 1u);
  for (int column = 8; column <= 16; ++column) EXPECT_EQ(app.looks[0].Char(10, column), ' ');
  std::vector<Cell> expected = Row(10, 8, 16);
  for (int row = 11; row <= 14; ++row) expected.emplace_back(row, 16);
  EXPECT_EQ(Painted(app), expected);
  EXPECT_EQ(app.rig.host.bells, 0);
}

}  // namespace
}  // namespace tessalum
