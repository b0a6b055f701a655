// Frames in every style, blank fills, attribute paints and the shadow drawing order.
#include <gtest/gtest.h>

#include <string>

#include "console/frames.h"
#include "console/screen_cells.h"
#include "tests/console/screen_pattern.h"

namespace tessalum {
namespace {

// Draws frames, blanks rectangles and paints attributes on a test rig's screen, then reads cells
// back. A fresh rig is first filled with a known pattern, so a cell that a call must leave alone
// can be compared with PatternChar and PatternAttr for its own position. Columns run from 1 to 80,
// and both corners passed to a call belong to its rectangle. The last test combines the three
// calls, where their order decides the result.
std::string Repeat(uint8_t c, int n) { return std::string(static_cast<std::size_t>(n), static_cast<char>(c)); }

TEST(DrawFrame, DrawsTheBorderOfEachStyleAndLeavesTheInside) {
  struct Case {
    int16_t style;
    FrameCharacters chars;
  };
  // Entries list horizontal, vertical, top left, top right, bottom left and bottom right. Styles 1
  // to 4 select line-drawing sets; 205, 32 and 0x1DB put one character in all six places, for
  // 0x1DB because 0x1DB & 0xFF is 219.
  const Case cases[] = {
      {1, {196, 179, 218, 191, 192, 217}}, {2, {205, 186, 201, 187, 200, 188}}, {3, {205, 179, 213, 184, 212, 190}}, {4, {196, 186, 214, 183, 211, 189}}, {205, {205, 205, 205, 205, 205, 205}}, {32, {32, 32, 32, 32, 32, 32}}, {0x1DB, {219, 219, 219, 219, 219, 219}},  // only the low 8 bits select
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    test::Rig rig;
    test::FillPattern(rig);
    DrawFrame(rig.console, 2, 10, 4, 20, c.style, 0x30);
    const FrameCharacters& f = c.chars;
    EXPECT_EQ(rig.Text(2, 10, 11), std::string(1, static_cast<char>(f.topLeft)) + Repeat(f.horizontal, 9) +
                                       std::string(1, static_cast<char>(f.topRight)));
    EXPECT_EQ(rig.Char(3, 10), f.vertical);
    EXPECT_EQ(rig.Char(3, 20), f.vertical);
    EXPECT_EQ(rig.Text(4, 10, 11), std::string(1, static_cast<char>(f.bottomLeft)) + Repeat(f.horizontal, 9) +
                                       std::string(1, static_cast<char>(f.bottomRight)));
    for (int column = 11; column <= 19; ++column) {
      EXPECT_EQ(rig.Char(3, column), test::PatternChar(3, column));
      EXPECT_EQ(rig.Attr(3, column), test::PatternAttr(3, column));
    }
    for (int row = 2; row <= 4; ++row) {
      EXPECT_EQ(rig.Attr(row, 10), 0x30);
      EXPECT_EQ(rig.Attr(row, 20), 0x30);
      // Columns 9 and 21 lie just outside the frame, so a border one cell too wide shows up here.
      EXPECT_EQ(rig.Char(row, 9), test::PatternChar(row, 9));
      EXPECT_EQ(rig.Char(row, 21), test::PatternChar(row, 21));
    }
    EXPECT_EQ(rig.Char(1, 10), test::PatternChar(1, 10));
    EXPECT_EQ(rig.Char(5, 10), test::PatternChar(5, 10));
  }
}

TEST(DrawFrame, KeepAttributeDrawsCharactersOnly) {
  test::Rig rig;
  test::FillPattern(rig);
  DrawFrame(rig.console, 5, 5, 9, 9, 2, KeepAttribute);
  EXPECT_EQ(rig.Char(5, 5), 201);
  EXPECT_EQ(rig.Char(9, 9), 188);
  for (int i = 5; i <= 9; ++i) {
    EXPECT_EQ(rig.Attr(5, i), test::PatternAttr(5, i));
    EXPECT_EQ(rig.Attr(i, 9), test::PatternAttr(i, 9));
  }
}

TEST(BlankRect, BlanksTheRectangleOnly) {
  struct Case {
    int16_t attribute;
    bool keepsColours;
  };
  // Both -1 and 255 make the blanks keep the colours beneath them, while 0x70 is written as given.
  for (const Case& c : {Case{0x70, false}, Case{-1, true}, Case{255, true}}) {
    SCOPED_TRACE(c.attribute);
    test::Rig rig;
    test::FillPattern(rig);
    BlankRect(rig.console, 3, 4, 6, 8, c.attribute);
    for (int row = 2; row <= 7; ++row)
      for (int column = 3; column <= 9; ++column) {
        const bool inside = row >= 3 && row <= 6 && column >= 4 && column <= 8;
        EXPECT_EQ(rig.Char(row, column), inside ? ' ' : test::PatternChar(row, column));
        const uint8_t attr = inside && !c.keepsColours ? 0x70 : test::PatternAttr(row, column);
        EXPECT_EQ(rig.Attr(row, column), attr);
      }
  }
}

TEST(PaintAttributes, ChangesColoursOnlyAnd255IsAnOrdinaryAttribute) {
  // 255 keeps the colours in BlankRect but is painted as 0xFF here, so the two calls must not
  // share that special case.
  for (int16_t attribute : {int16_t{0x08}, int16_t{255}}) {
    test::Rig rig;
    test::FillPattern(rig);
    PaintAttributes(rig.console, 12, 1, 12, 80, attribute);
    for (int column = 1; column <= 80; ++column) {
      EXPECT_EQ(rig.Char(12, column), test::PatternChar(12, column));
      EXPECT_EQ(rig.Attr(12, column), attribute & 0xFF);
    }
    // Row 11, column 80 and row 13, column 1 come directly before and after the painted row in
    // screen memory, so a run one cell too long is caught.
    EXPECT_EQ(rig.Attr(11, 80), test::PatternAttr(11, 80));
    EXPECT_EQ(rig.Attr(13, 1), test::PatternAttr(13, 1));
  }
}

TEST(Shadow, PaintBlankFrameLeavesTheShadowsEdgesDark) {
  test::Rig rig;
  test::FillPattern(rig);
  // The shadow is the box moved one row down and two columns right. It goes first because both
  // cover rows 6 to 10, columns 12 to 40; painted last, it would darken the inside of the box.
  PaintAttributes(rig.console, 6, 12, 11, 42, 0x07);
  BlankRect(rig.console, 5, 10, 10, 40, 0x30);
  DrawFrame(rig.console, 5, 10, 10, 40, 1, 0x30);
  // Bottom row and two right columns of the shadow keep their characters and turn dark.
  for (int column = 12; column <= 42; ++column) {
    EXPECT_EQ(rig.Char(11, column), test::PatternChar(11, column));
    EXPECT_EQ(rig.Attr(11, column), 0x07);
  }
  for (int row = 6; row <= 10; ++row)
    for (int column = 41; column <= 42; ++column) {
      EXPECT_EQ(rig.Char(row, column), test::PatternChar(row, column));
      EXPECT_EQ(rig.Attr(row, column), 0x07);
    }
  EXPECT_EQ(rig.Attr(5, 41), test::PatternAttr(5, 41));
  EXPECT_EQ(rig.Attr(11, 11), test::PatternAttr(11, 11));
  EXPECT_EQ(rig.Char(7, 20), ' ');
  EXPECT_EQ(rig.Attr(7, 20), 0x30);
  EXPECT_EQ(rig.Char(10, 40), 217);
}

}  // namespace
}  // namespace tessalum
