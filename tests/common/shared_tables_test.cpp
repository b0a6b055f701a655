// The shared tables and their helpers: the character pages and the zone-to-character lookup, the
// image offsets, and which hot zone a click reports on the screen start-up builds (a button wins over
// the panel around it; gaps fall to the panel). The palette is checked where it is seen: in the
// " ASCII " window's expected screen (tests/editor), and by picking and painting every one of its cells.
#include "common/shared_tables.h"

#include <gtest/gtest.h>

#include <utility>

#include "console/mouse.h"
#include "tests/support/app_rig.h"

namespace tessalum {
namespace {

using test::AppRig;

TEST(CharacterPageTest, CyclesOneTwoThreeFromTheInitialZero) {
  int16_t page = 0;
  const int16_t expected[] = {1, 2, 3, 1, 2};
  for (int16_t want : expected) {
    page = NextCharacterPage(page);
    EXPECT_EQ(page, want);
  }
}

TEST(ZoneToCharacterIndexTest, StripCellOfThePageGivesItsIndexInTheSet) {
  struct Case {
    int16_t page, zone, index;
  };
  const Case cases[] = {{1, 7, 1}, {1, 32, 26}, {2, 7, 27}, {2, 32, 52}, {3, 7, 53}, {3, 16, 62}, {3, 17, 63}, {3, 32, 78}};
  for (const Case& c : cases) {
    const int16_t n = ZoneToCharacterIndex(c.zone, c.page);
    EXPECT_EQ(n, c.index) << "page " << c.page << ", zone " << c.zone;
    EXPECT_EQ(kCharacterSet[static_cast<std::size_t>(n - 1)],
              kCharacterSet[static_cast<std::size_t>((c.page - 1) * 26 + c.zone - 7)]);
  }
}

TEST(CharacterImageOffsetTest, CountsWholeImagesBeforeTheCharacter) {
  const std::pair<int, int> cases[] = {{1, 0}, {2, 224}, {27, 26 * 224}, {78, 77 * 224}};
  for (auto [index, offset] : cases) EXPECT_EQ(CharacterImageOffset(index), offset) << "index " << index;
}

TEST(ZoneTableTest, NumbersOutsideTheTableNameTheUnusedRecord) {
  ZoneTable table;
  LoadBuiltInZones(table);
  for (int n : {0, -1, 41, 32767}) EXPECT_EQ(&table[n], &table.zones[0]) << n;
  for (int n : {1, 40}) EXPECT_EQ(&table[n], &table.zones[static_cast<std::size_t>(n)]) << n;
  EXPECT_EQ(table.First(), &table.zones[1]);
  EXPECT_EQ(table[3].right, 75);
}

TEST(HotZoneLookupTest, ClickReportsTheHighestZoneHoldingIt) {
  AppRig app;
  app.Start();
  struct Case {
    int row, column, zone;
  };
  const Case cases[] = {
      {3, 41, 1},
      {10, 69, 1},
      {5, 6, 2},
      {18, 21, 2},
      {4, 6, 0},
      {1, 1, 0},
      {15, 37, 6},
      {15, 46, 6},
      {15, 47, 3},
      {15, 49, 7},
      {15, 74, 32},
      {15, 75, 3},
      {16, 37, 33},
      {16, 44, 33},
      {16, 45, 3},
      {16, 46, 34},
      {16, 55, 34},
      {16, 58, 35},
      {16, 64, 35},
      {16, 65, 3},
      {16, 66, 36},
      {16, 75, 36},
      {18, 37, 4},
      {18, 41, 4},
      {18, 42, 3},
      {19, 37, 5},
      {19, 46, 5},
      {20, 40, 3},
      {21, 37, 37},
      {21, 48, 37},
      {21, 49, 38},
      {21, 60, 38},
      {21, 61, 3},
      {21, 62, 39},
      {21, 68, 39},
      {21, 69, 40},
      {21, 75, 40},
      {22, 75, 3},
      {23, 75, 0},
  };
  for (const Case& c : cases) {
    app.Script().MouseAtCell(c.row, c.column, 1);
    int16_t row = 0, column = 0, button = 0, zone = -1;
    PollMouseZones(app.rig.console, app.program.tables.zoneTable.First(), kZoneCount, row, column,
                   button, zone);
    EXPECT_EQ(button, 1) << c.row << "," << c.column;
    EXPECT_EQ(zone, c.zone) << c.row << "," << c.column;
    EXPECT_EQ((CellPosition{row, column}), (CellPosition{static_cast<int16_t>(c.row),
                                                         static_cast<int16_t>(c.column)}));
  }
}

}  // namespace
}  // namespace tessalum
