// The screen start-up builds, compared with its expected screen (the light-shade background in black
// on cyan wherever no window or shadow lies, the shadows, the palette and edit windows with their
// frames, titles and guide markers, the FILE panel), the complete hot-zone table and the
// program-wide values.
#include <gtest/gtest.h>

#include <string>

#include "console/rect_save.h"
#include "tests/support/app_rig.h"
#include "tests/support/screen_snapshot.h"

namespace tessalum {
namespace {

using test::AppRig;

class StartScreenTest : public testing::Test {
 protected:
  void SetUp() override {
    // A fixed free-space figure, so that the screen does not depend on the test machine's disk.
    app.rig.pc.dos.Faults().SetDiskFullAfter('C', 1234567);
    app.Start();
  }
  AppRig app;
};

TEST_F(StartScreenTest, WindowsPanelMarkersShadowsAndBackground) {
  EXPECT_TRUE(test::MatchesSnapshot(app.rig.pc, "shell/snapshots/start_screen"));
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
  const WindowRect& grid = t.zoneTable[zone::kEditGrid];
  EXPECT_EQ(CellCount(grid.top, grid.left, grid.bottom, grid.right), 224);
  EXPECT_EQ(t.characterPage, 1);
  EXPECT_EQ(t.paletteOrigin, (CellPosition{3, 41}));
  EXPECT_EQ(std::string(t.lcfHeader.signature.data(), 8), "TESSALUM");
  EXPECT_EQ(t.lcfHeader.version, 100);
  EXPECT_EQ(t.lcfHeader.check, 11143);
  EXPECT_EQ(kLcfHeaderBytes + kLcfFlagBytes + kLcfImageBytes, 35112u);
  const GuideMarkers& m = app.program.markers;
  EXPECT_EQ((std::array<int, 6>{m.a, m.b, m.z, m.d, m.l, m.r}),
            (std::array<int, 6>{6, 9, 15, 17, 10, 17}));
  EXPECT_EQ(app.program.startupPath.Field(), "C:\\" + std::string(23, ' '));
}

}  // namespace
}  // namespace tessalum
