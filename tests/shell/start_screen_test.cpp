// The screen start-up builds, cell by cell where it matters: the light-shade background in black on
// cyan wherever no window or shadow lies, the shadows, the palette and edit windows with their
// frames, titles and guide markers, the FILE panel's texts, and the complete hot-zone table.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/app_rig.h"

namespace tessalum {
namespace {

using test::AppRig;

constexpr uint8_t kShade = 0xB0;

struct Box {
  int top, left, bottom, right;
  bool Holds(int row, int column) const {
    return top <= row && row <= bottom && left <= column && column <= right;
  }
};

// Frames with their interiors, and the shadow rectangles painted under them.
constexpr Box kWindows[] = {{2, 40, 11, 70}, {2, 3, 23, 30}, {14, 35, 23, 76}};
constexpr Box kShadows[] = {{3, 42, 12, 72}, {3, 5, 24, 32}, {15, 37, 24, 78}};

class StartScreenTest : public testing::Test {
 protected:
  void SetUp() override { app.Start(); }
  AppRig app;
};

TEST_F(StartScreenTest, BackgroundAndShadowsCoverEveryCellOutsideTheWindows) {
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      bool window = false, shadow = false;
      for (const Box& b : kWindows) window = window || b.Holds(row, column);
      for (const Box& b : kShadows) shadow = shadow || b.Holds(row, column);
      if (window) continue;
      EXPECT_EQ(app.Char(row, column), kShade) << row << "," << column;
      EXPECT_EQ(app.Attr(row, column), shadow ? 0x07 : 0x30) << row << "," << column;
    }
  }
}

TEST_F(StartScreenTest, PaletteWindowShowsEveryCodeInItsFrame) {
  const Palette& palette = app.program.tables.palette;
  for (int r = 0; r < kPaletteRows; ++r) {
    for (int c = 0; c < kPaletteColumns; ++c) {
      EXPECT_EQ(app.Char(3 + r, 41 + c),
                palette[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])
          << r << "," << c;
      EXPECT_EQ(app.Attr(3 + r, 41 + c), 0x30) << r << "," << c;
    }
  }
  EXPECT_EQ(app.Char(3, 42), 201);
  EXPECT_EQ(app.Char(10, 68), 254);
  EXPECT_EQ(app.Char(2, 40), 201);
  EXPECT_EQ(app.Char(2, 70), 187);
  EXPECT_EQ(app.Char(11, 40), 200);
  EXPECT_EQ(app.Char(11, 70), 188);
  EXPECT_EQ(app.Char(6, 40), 186);
  EXPECT_EQ(app.Attr(2, 40), 0x30);
  EXPECT_EQ(app.Text(2, 52, 7), " ASCII ");
  for (int c = 52; c < 59; ++c) EXPECT_EQ(app.Attr(2, c), 0x3F);
}

TEST_F(StartScreenTest, EditWindowHasItsFramesBlankGridAndTitle) {
  EXPECT_EQ(app.Char(2, 3), 201);
  EXPECT_EQ(app.Char(23, 30), 188);
  EXPECT_EQ(app.Text(2, 14, 6), " EDIT ");
  EXPECT_EQ(app.Attr(2, 14), 0x3F);
  EXPECT_EQ(app.Char(4, 5), 218);
  EXPECT_EQ(app.Char(4, 22), 191);
  EXPECT_EQ(app.Char(19, 5), 192);
  EXPECT_EQ(app.Char(19, 22), 217);
  EXPECT_EQ(app.Char(12, 5), 179);
  EXPECT_EQ(app.Attr(12, 5), 0x30);
  for (int row = 5; row <= 18; ++row) {
    for (int column = 6; column <= 21; ++column) {
      EXPECT_EQ(app.Char(row, column), ' ') << row << "," << column;
      EXPECT_EQ(app.Attr(row, column), 0x00) << row << "," << column;
    }
  }
}

struct LabelCase {
  int row, column;
  const char* text;
};

TEST_F(StartScreenTest, GuideMarkersShowTheirStartDistances) {
  const LabelCase labels[] = {{6, 25, "A +9"},  {9, 25, "B +6"},  {15, 25, "Z +0"},
                              {17, 25, "D -2"}, {22, 10, "L +0"}, {21, 17, "R +7"}};
  for (const LabelCase& label : labels) {
    EXPECT_EQ(app.Text(label.row, label.column, 4), label.text);
    EXPECT_EQ(app.Attr(label.row, label.column), 0x3E) << label.text;
    for (int c = 1; c < 4; ++c)
      EXPECT_EQ(app.Attr(label.row, label.column + c), 0x3F) << label.text;
  }
  for (int row : {6, 9, 15, 17}) {
    EXPECT_EQ(app.Char(row, 4), 196);
    EXPECT_EQ(app.Char(row, 23), 196);
    EXPECT_EQ(app.Attr(row, 4), 0x3F);
  }
  for (int row : {3, 20, 21}) EXPECT_EQ(app.Char(row, 10), 179) << row;
  for (int row : {3, 20}) EXPECT_EQ(app.Char(row, 17), 179) << row;
}

TEST_F(StartScreenTest, HotZonesMatchTheDefaultGeometry) {
  struct Zone {
    int top, left, bottom, right;
  };
  std::array<Zone, 41> expected{};
  expected[1] = {3, 41, 10, 69};
  expected[2] = {5, 6, 18, 21};
  expected[3] = {15, 36, 22, 75};
  expected[4] = {18, 37, 18, 41};
  expected[5] = {19, 37, 19, 46};
  expected[6] = {15, 37, 15, 46};
  for (int n = 7; n <= 32; ++n) expected[static_cast<std::size_t>(n)] = {15, 42 + n, 15, 42 + n};
  expected[33] = {16, 37, 16, 44};
  expected[34] = {16, 46, 16, 55};
  expected[35] = {16, 58, 16, 64};
  expected[36] = {16, 66, 16, 75};
  expected[37] = {21, 37, 21, 48};
  expected[38] = {21, 49, 21, 60};
  expected[39] = {21, 62, 21, 68};
  expected[40] = {21, 69, 21, 75};
  const ZoneTable& zones = app.program.tables.zoneTable;
  for (int n = 1; n <= kZoneCount; ++n) {
    const WindowRect& z = zones[n];
    const Zone& e = expected[static_cast<std::size_t>(n)];
    EXPECT_EQ(z.top, e.top) << "zone " << n;
    EXPECT_EQ(z.left, e.left) << "zone " << n;
    EXPECT_EQ(z.bottom, e.bottom) << "zone " << n;
    EXPECT_EQ(z.right, e.right) << "zone " << n;
    EXPECT_EQ(z.id, n) << "zone " << n;
  }
}

TEST_F(StartScreenTest, ProgramWideValuesAreSet) {
  const SharedTables& t = app.program.tables;
  EXPECT_EQ(t.cellsPerCharacter, 224);
  EXPECT_EQ(t.characterPage, 1);
  EXPECT_EQ(t.paletteOrigin, (CellPosition{3, 41}));
  EXPECT_EQ(std::string(t.lcfHeader.signature.data(), 8), "TESSALUM");
  EXPECT_EQ(t.lcfHeader.version, 100);
  EXPECT_EQ(t.lcfHeader.check, 11143);
  EXPECT_EQ(t.headerLength + t.savedFlagTableLength + t.imageAreaLength, 35112);
  EXPECT_GT(app.program.delayCalibration, 0u);
  const GuideMarkers& m = app.program.markers;
  EXPECT_EQ((std::array<int, 6>{m.a, m.b, m.z, m.d, m.l, m.r}),
            (std::array<int, 6>{6, 9, 15, 17, 10, 17}));
  EXPECT_EQ(app.program.startupPath.Field(), "C:\\" + std::string(23, ' '));
}

}  // namespace
}  // namespace tessalum
