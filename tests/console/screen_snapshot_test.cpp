// The screen snapshot the tests compare screens with: every code and every attribute survives the
// way through its text, and a difference is reported by row and cell.
#include "tests/support/screen_snapshot.h"

#include <gtest/gtest.h>

#include <string>

namespace tessalum {
namespace {

// All 256 codes and all 256 attributes, each cell differing from the next.
test::ScreenCells EveryCodeAndAttribute() {
  test::ScreenCells cells{};
  for (std::size_t cell = 0; cell < cells.size() / 2; ++cell) {
    cells[cell * 2] = static_cast<uint8_t>(cell);
    cells[cell * 2 + 1] = static_cast<uint8_t>(cell * 7);
  }
  return cells;
}

TEST(ScreenSnapshotTest, EveryCodeAndAttributeReadsBackFromItsText) {
  const test::ScreenCells cells = EveryCodeAndAttribute();
  EXPECT_TRUE(test::MatchesSnapshotText(cells, test::SnapshotText(cells), "the screen's own text"));
}

TEST(ScreenSnapshotTest, ADifferenceNamesItsRowColumnAndBothCells) {
  const test::ScreenCells expected = EveryCodeAndAttribute();
  test::ScreenCells seen = expected;
  seen[(2 * 80 + 6) * 2] = 'x';         // row 3, column 7
  seen[(24 * 80 + 79) * 2 + 1] = 0x4F;  // row 25, column 80
  const testing::AssertionResult result =
      test::MatchesSnapshotText(seen, test::SnapshotText(expected), "the expected text");
  ASSERT_FALSE(result);
  const std::string report = result.message();
  EXPECT_NE(report.find("row 3:\n    column 7: 'x' (120)"), std::string::npos) << report;
  EXPECT_NE(report.find("row 25:\n    column 80:"), std::string::npos) << report;
  EXPECT_EQ(report.find("row 4:"), std::string::npos) << report;
}

TEST(ScreenSnapshotTest, ATextNotLaidOutAsASnapshotIsRefused) {
  const test::ScreenCells cells = EveryCodeAndAttribute();
  std::string text = test::SnapshotText(cells);
  text.erase(text.find("attributes"), 10);
  const testing::AssertionResult result = test::MatchesSnapshotText(cells, text, "a damaged text");
  ASSERT_FALSE(result);
  EXPECT_NE(std::string(result.message()).find("not laid out as a snapshot"), std::string::npos);
}

}  // namespace
}  // namespace tessalum
