// Mirroring the drawing: each cell goes to its mirrored place with its attribute and its glyph
// turned, the markers and everything outside the grid stay, and mirroring twice gives the drawing
// back; a grid of blanks shows nothing, while a blank on a coloured background counts as drawn.
#include "editor/grid_mirror.h"

#include <gtest/gtest.h>

#include "tests/editor/editor_screen.h"

namespace tessalum {
namespace {

constexpr int kTop = 5, kLeft = 6, kBottom = 18, kRight = 21;

struct Drawn {
  int row, column;
  uint8_t glyph, attribute;
};

// A corner, a junction, a half block and a letter without a mirror image, in mixed colours.
const Drawn kDrawing[] = {
    {6, 7, 201, 0x07},    // ╔
    {6, 8, 205, 0x1E},    // ═
    {7, 7, 204, 0x4F},    // ╠
    {10, 12, 221, 0x07},  // ▌
    {12, 9, 'F', 0x70},
};

struct Expected {
  const char* name;
  MirrorAxis axis;
  Drawn cells[5];
};

const Expected kMirrored[] = {
    {"left to right",
     MirrorAxis::kLeftRight,
     {{6, 20, 187, 0x07}, {6, 19, 205, 0x1E}, {7, 20, 185, 0x4F}, {10, 15, 222, 0x07}, {12, 18, 'F', 0x70}}},
    {"upside down",
     MirrorAxis::kUpsideDown,
     {{17, 7, 200, 0x07}, {17, 8, 205, 0x1E}, {16, 7, 204, 0x4F}, {13, 12, 221, 0x07}, {11, 9, 'F', 0x70}}},
};

void Draw(test::EditorScreen& screen) {
  for (const Drawn& cell : kDrawing) test::Poke(screen.rig, cell.row, cell.column, cell.glyph, cell.attribute);
}

TEST(MirrorDrawing, TurnsEveryGlyphAndKeepsItsColours) {
  for (const Expected& expected : kMirrored) {
    SCOPED_TRACE(expected.name);
    test::EditorScreen screen;
    Draw(screen);
    const GuideMarkers markers = screen.markers;
    const auto before = screen.rig.pc.memory.Screen();

    MirrorDrawing(screen.rig.console, screen.tables, expected.axis);

    int drawn = 0;
    for (int row = kTop; row <= kBottom; ++row)
      for (int column = kLeft; column <= kRight; ++column) drawn += screen.rig.Char(row, column) != ' ';
    EXPECT_EQ(drawn, 5);
    for (const Drawn& cell : expected.cells) {
      EXPECT_EQ(screen.rig.Char(cell.row, cell.column), cell.glyph) << cell.row << "," << cell.column;
      EXPECT_EQ(screen.rig.Attr(cell.row, cell.column), cell.attribute) << cell.row << "," << cell.column;
    }
    EXPECT_TRUE(screen.markers == markers);
    EXPECT_EQ(screen.rig.pc.mouse.Visibility(), 0);

    MirrorDrawing(screen.rig.console, screen.tables, expected.axis);
    EXPECT_TRUE(screen.rig.pc.memory.Screen() == before) << "mirrored twice is the drawing itself";
  }
}

TEST(GridShowsSomething, BlanksOnBlackShowNothing) {
  test::EditorScreen screen;
  EXPECT_FALSE(GridShowsSomething(screen.rig.console, screen.tables));
  test::Poke(screen.rig, kBottom, kRight, 255, 0x07);  // a blank character in grey on black
  EXPECT_FALSE(GridShowsSomething(screen.rig.console, screen.tables));
  test::Poke(screen.rig, kBottom, kRight, ' ', 0x40);  // a blank on red
  EXPECT_TRUE(GridShowsSomething(screen.rig.console, screen.tables));
}

}  // namespace
}  // namespace tessalum
