// The " ASCII " window drawn over the background, compared with its expected screen: frame, title,
// every palette cell in black on cyan, the shadow, and nothing written outside them.
#include "editor/palette_window.h"

#include <gtest/gtest.h>

#include "platform/pc/memory_map.h"
#include "tests/editor/editor_screen.h"
#include "tests/support/screen_snapshot.h"

namespace tessalum {
namespace {

class PaletteWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetTextMode(rig.console);
    test::FillBackground(rig);
    ShowCursor(rig.console, true);
    DrawPaletteWindow(rig.console, tables);
  }
  test::Rig rig;
  SharedTables tables = test::BuiltTables();
};

TEST_F(PaletteWindowTest, FrameTitlePaletteAndShadow) {
  EXPECT_TRUE(test::MatchesSnapshot(rig.pc, "editor/snapshots/palette_window"));
}

TEST_F(PaletteWindowTest, LeavesBlackOnCyanAndTheCursorOff) {
  EXPECT_EQ(rig.console.textAttribute, 0x30);
  EXPECT_NE(rig.pc.memory.Peek(bda::kCursorShape + 1) & 0x20, 0);
}

}  // namespace
}  // namespace tessalum
