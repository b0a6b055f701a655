// The pop-up background save over the start screen: the area follows hot zone 3; a save and a
// restore give back the FILE panel, its frame and its shadow byte for byte; a restore happens once
// per save and touches nothing outside the area; a second save replaces the first.
#include "common/popup_background.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/frames.h"
#include "tests/support/app_rig.h"

namespace tessalum {
namespace {

using test::AppRig;
using test::ScreenShot;

constexpr PopupArea kStandardArea{14, 35, 24, 78};

bool InArea(int row, int column, const PopupArea& area) {
  return row >= area.top && row <= area.bottom && column >= area.left && column <= area.right;
}

// Every cell of the screen gets a character and an attribute of its own position and the seed.
void Scribble(AppRig& app, int seed) {
  for (int row = 1; row <= 25; ++row)
    for (int column = 1; column <= 80; ++column) {
      const uint32_t at = app.rig.pc.memory.ScreenStart() + test::Rig::Offset(row, column);
      app.rig.pc.memory.Poke(at, static_cast<uint8_t>(row * 7 + column + seed));
      app.rig.pc.memory.Poke(at + 1, static_cast<uint8_t>(row + column * 3 + seed));
    }
}

// Cells ("row,column") whose character or attribute differs between the live screen and the shot,
// inside the area when `inside`, else outside it.
std::vector<std::string> Differences(const AppRig& app, const ScreenShot& shot, bool inside,
                                     const PopupArea& area = kStandardArea) {
  std::vector<std::string> cells;
  for (int row = 1; row <= 25; ++row)
    for (int column = 1; column <= 80; ++column) {
      if (InArea(row, column, area) != inside) continue;
      if (app.Char(row, column) != shot.Char(row, column) ||
          app.Attr(row, column) != shot.Attr(row, column))
        cells.push_back(std::to_string(row) + "," + std::to_string(column));
    }
  return cells;
}

class PopupBackgroundTest : public ::testing::Test {
 protected:
  void SetUp() override { app.Start(); }
  void Save() { buffer = SavePopupBackground(app.program); }
  void Restore() { RestorePopupBackground(app.program, buffer); }
  ScreenShot Shot() const { return ScreenShot(app.rig.pc); }

  AppRig app;
  RectBuffer buffer;
};

TEST(PopupAreaTest, IsHotZoneThreeWithFrameAndShadow) {
  ZoneTable zones;
  LoadBuiltInZones(zones);
  const PopupArea standard = PopupAreaOf(zones);
  EXPECT_EQ((std::vector<int>{standard.top, standard.left, standard.bottom, standard.right}),
            (std::vector<int>{14, 35, 24, 78}));
  zones[zone::kFilePanel] = {3, 10, 6, 20, 3};
  const PopupArea moved = PopupAreaOf(zones);
  EXPECT_EQ((std::vector<int>{moved.top, moved.left, moved.bottom, moved.right}),
            (std::vector<int>{2, 9, 8, 23}));
}

TEST_F(PopupBackgroundTest, SaveAndRestoreGiveBackThePanelExactly) {
  const int visibility = app.rig.pc.mouse.Visibility();
  const ScreenShot before = Shot();
  ASSERT_EQ(before.Text(16, 37, 38), "[ Save ] [ Recall ]  [ New ] [ Erase ]");
  Save();
  EXPECT_TRUE(app.program.popup.popupSaved);
  EXPECT_EQ(buffer.size(), 485u) << "cells 0 to 484 of the 11 x 44 area";
  EXPECT_TRUE(Differences(app, before, true).empty()) << "saving writes nothing";

  BlankRect(app.program.console, 1, 1, 25, 80, 0x4F);
  const ScreenShot covered = Shot();
  Restore();
  EXPECT_FALSE(app.program.popup.popupSaved);
  EXPECT_EQ(Differences(app, before, true), std::vector<std::string>{});
  EXPECT_EQ(Differences(app, covered, false), std::vector<std::string>{})
      << "nothing outside the area is written";
  EXPECT_EQ(app.rig.pc.mouse.Visibility(), visibility);
}

TEST_F(PopupBackgroundTest, RestoreWithoutAPendingSaveChangesNothing) {
  Save();
  Restore();
  Scribble(app, 1);
  const ScreenShot scribbled = Shot();
  Restore();  // a second restore after one save
  EXPECT_EQ(Differences(app, scribbled, true), std::vector<std::string>{});

  const RectBuffer fresh(485, 0x4141);
  RestorePopupBackground(app.program, fresh);  // a buffer that never saved
  EXPECT_EQ(Differences(app, scribbled, true), std::vector<std::string>{});
  EXPECT_FALSE(app.program.popup.popupSaved);
}

TEST_F(PopupBackgroundTest, SecondSaveReplacesTheFirstAndOneRestoreBringsItBack) {
  Save();
  Scribble(app, 5);
  const ScreenShot atSecondSave = Shot();
  Save();
  EXPECT_EQ(buffer.size(), 485u);
  Scribble(app, 9);
  Restore();
  EXPECT_EQ(Differences(app, atSecondSave, true), std::vector<std::string>{});
  EXPECT_FALSE(app.program.popup.popupSaved);
  Scribble(app, 11);
  const ScreenShot later = Shot();
  Restore();
  EXPECT_EQ(Differences(app, later, true), std::vector<std::string>{}) << "one restore per save";
}

TEST(PopupBackgroundMovedTest, FollowsAMovedHotZoneThree) {
  AppRig app;
  app.Start();
  app.program.tables.zoneTable[zone::kFilePanel] = {3, 10, 6, 20, 3};
  const PopupArea area{2, 9, 8, 23};
  Scribble(app, 2);
  const ScreenShot before(app.rig.pc);
  const RectBuffer buffer = SavePopupBackground(app.program);
  EXPECT_EQ(buffer.size(), 7u * 15u + 1u);
  Scribble(app, 4);
  const ScreenShot covered(app.rig.pc);
  RestorePopupBackground(app.program, buffer);
  EXPECT_EQ(Differences(app, before, true, area), std::vector<std::string>{});
  EXPECT_EQ(Differences(app, covered, false, area), std::vector<std::string>{});
}

}  // namespace
}  // namespace tessalum
