// The " ASCII " window: frame, title, every palette cell, the shadow and what stays untouched.
#include "editor/palette_window.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/pc/memory_map.h"
#include "tests/editor/editor_screen.h"

namespace tessalum {
namespace {

class PaletteWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetTextMode(rig.console);
    test::FillBackground(rig);
    ShowCursor(rig.console, 1);
    DrawPaletteWindow(rig.console, tables);
  }
  test::Rig rig;
  SharedTables tables = test::BuiltTables();
};

std::string Repeat(uint8_t c, int n) {
  return std::string(static_cast<std::size_t>(n), static_cast<char>(c));
}

TEST_F(PaletteWindowTest, DoubleFrameWithCentredTitle) {
  EXPECT_EQ(rig.Text(2, 40, 31), "\xC9" + Repeat(205, 11) + " ASCII " + Repeat(205, 11) + "\xBB");
  EXPECT_EQ(rig.Text(11, 40, 31), "\xC8" + Repeat(205, 29) + "\xBC");
  for (int row = 3; row <= 10; ++row) {
    EXPECT_EQ(rig.Char(row, 40), 186);
    EXPECT_EQ(rig.Char(row, 70), 186);
  }
  for (int column = 40; column <= 70; ++column) {
    const bool title = column >= 52 && column <= 58;
    EXPECT_EQ(rig.Attr(2, column), title ? 0x3F : 0x30) << column;
    EXPECT_EQ(rig.Attr(11, column), 0x30) << column;
  }
  for (int row = 2; row <= 11; ++row) {
    EXPECT_EQ(rig.Attr(row, 40), 0x30);
    EXPECT_EQ(rig.Attr(row, 70), 0x30);
  }
}

TEST_F(PaletteWindowTest, EveryPaletteCellInBlackOnCyan) {
  for (int r = 0; r < kPaletteRows; ++r)
    for (int k = 0; k < kPaletteColumns; ++k) {
      SCOPED_TRACE("palette cell " + std::to_string(r) + ", " + std::to_string(k));
      EXPECT_EQ(rig.Char(3 + r, 41 + k),
                tables.palette[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)]);
      EXPECT_EQ(rig.Attr(3 + r, 41 + k), 0x30);
    }
  // A few landmarks of the layout, so a palette shown shifted would be caught.
  EXPECT_EQ(rig.Char(3, 42), 201);   // double top-left corner
  EXPECT_EQ(rig.Char(3, 68), 183);   // single-horizontal, double-vertical top-right corner
  EXPECT_EQ(rig.Char(8, 43), 186);   // double vertical line
  EXPECT_EQ(rig.Char(10, 68), 254);  // small square
  EXPECT_EQ(rig.Text(4, 41, 29), Repeat(32, 29));
}

TEST_F(PaletteWindowTest, ShadowShowsBelowAndRightKeepingCharacters) {
  // Visible shadow: the row under the frame and the two columns right of it.
  for (int column = 42; column <= 72; ++column) {
    EXPECT_EQ(rig.Attr(12, column), 0x07) << column;
    EXPECT_EQ(rig.Char(12, column), test::kBackgroundChar) << column;
  }
  for (int row = 3; row <= 12; ++row)
    for (int column = 71; column <= 72; ++column) {
      EXPECT_EQ(rig.Attr(row, column), 0x07) << row << "," << column;
      EXPECT_EQ(rig.Char(row, column), test::kBackgroundChar) << row << "," << column;
    }
  // Just outside the window and its shadow nothing changed.
  const int outside[][2] = {{1, 40},  {2, 39},  {2, 71}, {2, 72}, {12, 41},
                            {13, 42}, {12, 73}, {3, 73}, {11, 39}};
  for (const auto& cell : outside) {
    EXPECT_EQ(rig.Char(cell[0], cell[1]), test::kBackgroundChar) << cell[0] << "," << cell[1];
    EXPECT_EQ(rig.Attr(cell[0], cell[1]), test::kBackgroundAttr) << cell[0] << "," << cell[1];
  }
}

TEST_F(PaletteWindowTest, LeavesBlackOnCyanAndTheCursorOff) {
  EXPECT_EQ(rig.console.textAttribute, 0x30);
  EXPECT_NE(rig.pc.memory.Peek(bda::kCursorShape + 1) & 0x20, 0);
}

}  // namespace
}  // namespace tessalum
