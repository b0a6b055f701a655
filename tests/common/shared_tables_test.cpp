// The shared tables and their helpers: the palette cell by cell as it is listed, the character pages
// and the zone-to-character lookup, the image offsets, and which hot zone a click reports on the
// screen start-up builds (a button wins over the panel around it; gaps fall to the panel).
#include "common/shared_tables.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "console/mouse.h"
#include "tests/support/app_rig.h"

namespace tessalum {
namespace {

using test::AppRig;

TEST(PaletteTest, HoldsTheListedCodesAndBlanksElsewhere) {
  // Row by row, column: code; every cell not listed is a blank.
  const std::map<std::pair<int, int>, int> listed = {
      {{0, 1}, 201},  {{0, 3}, 203},  {{0, 5}, 187},  {{0, 8}, 218},  {{0, 10}, 194}, {{0, 12}, 191},
      {{0, 16}, 213}, {{0, 18}, 209}, {{0, 20}, 184}, {{0, 23}, 214}, {{0, 25}, 210}, {{0, 27}, 183},
      {{2, 1}, 204},  {{2, 3}, 206},  {{2, 5}, 185},  {{2, 8}, 195},  {{2, 10}, 197}, {{2, 12}, 180},
      {{2, 16}, 198}, {{2, 18}, 216}, {{2, 20}, 181}, {{2, 23}, 199}, {{2, 25}, 215}, {{2, 27}, 182},
      {{4, 1}, 200},  {{4, 3}, 202},  {{4, 5}, 188},  {{4, 8}, 192},  {{4, 10}, 193}, {{4, 12}, 217},
      {{4, 16}, 212}, {{4, 18}, 207}, {{4, 20}, 190}, {{4, 23}, 211}, {{4, 25}, 208}, {{4, 27}, 189},
      {{5, 2}, 186},  {{5, 4}, 205},  {{5, 9}, 179},  {{5, 11}, 196}, {{5, 17}, 179}, {{5, 19}, 205},
      {{5, 24}, 186}, {{5, 26}, 196}, {{7, 1}, 176},  {{7, 3}, 177},  {{7, 5}, 178},  {{7, 12}, 219},
      {{7, 14}, 220}, {{7, 16}, 223}, {{7, 23}, 221}, {{7, 25}, 222}, {{7, 27}, 254},
  };
  Palette palette{};
  LoadPalette(palette);
  for (int r = 0; r < kPaletteRows; ++r) {
    for (int c = 0; c < kPaletteColumns; ++c) {
      const auto found = listed.find({r, c});
      const int want = found == listed.end() ? 32 : found->second;
      EXPECT_EQ(palette[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)], want)
          << "row " << r << ", column " << c;
    }
  }
}

TEST(CharacterPageTest, CyclesOneTwoThreeFromTheInitialZero) {
  int16_t page = 0;
  const int16_t expected[] = {1, 2, 3, 1, 2};
  for (int16_t want : expected) {
    NextCharacterPage(page);
    EXPECT_EQ(page, want);
  }
}

TEST(ZoneToCharacterIndexTest, StripCellOfThePageGivesItsIndexInTheSet) {
  struct Case {
    int16_t page, zone, index;
  };
  const Case cases[] = {{1, 7, 1},   {1, 32, 26}, {2, 7, 27},  {2, 32, 52},
                        {3, 7, 53},  {3, 16, 62}, {3, 17, 63}, {3, 32, 78}};
  for (const Case& c : cases) {
    int16_t n = c.zone;
    ZoneToCharacterIndex(n, c.page);
    EXPECT_EQ(n, c.index) << "page " << c.page << ", zone " << c.zone;
    EXPECT_EQ(kCharacterSet[static_cast<std::size_t>(n - 1)],
              kCharacterSet[static_cast<std::size_t>((c.page - 1) * 26 + c.zone - 7)]);
  }
}

TEST(CharacterImageOffsetTest, CountsWholeImagesBeforeTheCharacter) {
  const std::pair<int16_t, int16_t> cases[] = {{1, 0}, {2, 224}, {27, 26 * 224}, {78, 77 * 224}};
  for (auto [index, offset] : cases) {
    int16_t k = index;
    CharacterImageOffset(k, 224);
    EXPECT_EQ(k, offset) << "index " << index;
  }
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
      {3, 41, 1},   {10, 69, 1},  {5, 6, 2},    {18, 21, 2},  {4, 6, 0},    {1, 1, 0},
      {15, 37, 6},  {15, 46, 6},  {15, 47, 3},  {15, 49, 7},  {15, 74, 32}, {15, 75, 3},
      {16, 37, 33}, {16, 44, 33}, {16, 45, 3},  {16, 46, 34}, {16, 55, 34}, {16, 58, 35},
      {16, 64, 35}, {16, 65, 3},  {16, 66, 36}, {16, 75, 36}, {18, 37, 4},  {18, 41, 4},
      {18, 42, 3},  {19, 37, 5},  {19, 46, 5},  {20, 40, 3},  {21, 37, 37}, {21, 48, 37},
      {21, 49, 38}, {21, 60, 38}, {21, 61, 3},  {21, 62, 39}, {21, 68, 39}, {21, 69, 40},
      {21, 75, 40}, {22, 75, 3},  {23, 75, 0},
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
