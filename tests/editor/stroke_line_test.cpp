// The cells between two pointer cells of a fast drag: none for the same cell or a neighbour, the
// cells of a row, a column or a diagonal in order from the first end, and for a slanting line one
// cell per step of its longer axis, each a neighbour of the one before.
#include "editor/stroke_line.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace tessalum {
namespace {

struct LineCase {
  const char* name;
  CellPosition from, to;
  std::vector<CellPosition> between;
};

TEST(StrokeLineTest, CellsBetweenInOrder) {
  const LineCase cases[] = {
      {"SameCell", {5, 5}, {5, 5}, {}},
      {"Neighbour", {5, 5}, {5, 6}, {}},
      {"DiagonalNeighbour", {5, 5}, {6, 4}, {}},
      {"Row", {5, 5}, {5, 9}, {{5, 6}, {5, 7}, {5, 8}}},
      {"RowLeftwards", {5, 9}, {5, 5}, {{5, 8}, {5, 7}, {5, 6}}},
      {"Column", {4, 7}, {8, 7}, {{5, 7}, {6, 7}, {7, 7}}},
      {"Diagonal", {10, 10}, {6, 6}, {{9, 9}, {8, 8}, {7, 7}}},
      {"Slanting", {6, 6}, {8, 12}, {{6, 7}, {7, 8}, {7, 9}, {7, 10}, {8, 11}}},
  };
  for (const LineCase& c : cases) EXPECT_EQ(CellsBetween(c.from, c.to), c.between) << c.name;
}

TEST(StrokeLineTest, EveryCellNeighboursTheLastAndStepsTheLongerAxis) {
  for (int dr = -9; dr <= 9; ++dr) {
    for (int dc = -9; dc <= 9; ++dc) {
      if (dr == 0 && dc == 0) continue;
      const CellPosition from{10, 10}, to{static_cast<int16_t>(10 + dr), static_cast<int16_t>(10 + dc)};
      std::vector<CellPosition> line = CellsBetween(from, to);
      const std::size_t steps = static_cast<std::size_t>(std::max(std::abs(dr), std::abs(dc)));
      ASSERT_EQ(line.size(), steps > 1 ? steps - 1 : 0) << dr << "," << dc;
      line.insert(line.begin(), from);
      line.push_back(to);
      for (std::size_t i = 1; i < line.size(); ++i) {
        EXPECT_LE(std::abs(line[i].row - line[i - 1].row), 1) << dr << "," << dc;
        EXPECT_LE(std::abs(line[i].column - line[i - 1].column), 1) << dr << "," << dc;
        EXPECT_FALSE(line[i] == line[i - 1]) << dr << "," << dc;
      }
    }
  }
}

}  // namespace
}  // namespace tessalum
