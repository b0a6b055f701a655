// Rectangle scrolls in all four directions: moved cells, freed cells blank with their colours, the
// cells outside never touched, counts of 0 and of the whole rectangle, and the page argument.
#include <gtest/gtest.h>

#include <functional>

#include "console/region_scroll.h"
#include "platform/pc/memory_map.h"
#include "tests/console/screen_pattern.h"

namespace tessalum {
namespace {

using Scroll = void (*)(Console&, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t);

// Pairs a scroll routine with the way its cells travel, so that one checker serves all four
// directions. One of the two steps is 0 and the other is -1 or 1.
struct Direction {
  const char* name;
  Scroll scroll;
  int rowStep;  // a cell shows what the cell rowStep rows and columnStep columns back showed
  int columnStep;
};

const Direction kDirections[] = {
    {"up", ScrollRectUp, -1, 0},
    {"down", ScrollRectDown, 1, 0},
    {"left", ScrollRectLeft, 0, -1},
    {"right", ScrollRectRight, 0, 1},
};

// Both ends are inside, which makes 14 rows by 16 columns.
constexpr int kTop = 5, kLeft = 6, kBottom = 18, kRight = 21;

// Checks every cell of rows 1-25 after a scroll of the edit-grid rectangle by count.
void ExpectScrolled(const test::Rig& rig, const Direction& d, int count) {
  // The whole page is walked, not just the rectangle, so a stray write beside it is caught too.
  for (int row = 1; row <= 25; ++row)
    for (int column = 1; column <= 80; ++column) {
      const bool inside = row >= kTop && row <= kBottom && column >= kLeft && column <= kRight;
      // Goes back against the movement: after a scroll up by 3, row 5 shows what row 5 - (-1 * 3)
      // = 8 showed.
      const int fromRow = row - d.rowStep * count;
      const int fromColumn = column - d.columnStep * count;
      const bool sourceInside = fromRow >= kTop && fromRow <= kBottom && fromColumn >= kLeft && fromColumn <= kRight;
      if (!inside) {
        // A failed ASSERT leaves this helper at the first wrong cell and the streamed text names
        // it; the calling test itself goes on.
        ASSERT_EQ(rig.Char(row, column), test::PatternChar(row, column)) << row << "," << column;
        ASSERT_EQ(rig.Attr(row, column), test::PatternAttr(row, column)) << row << "," << column;
      } else if (sourceInside) {
        ASSERT_EQ(rig.Char(row, column), test::PatternChar(fromRow, fromColumn)) << row << "," << column;
        ASSERT_EQ(rig.Attr(row, column), test::PatternAttr(fromRow, fromColumn)) << row << "," << column;
      } else {  // freed: blank, colours kept
        ASSERT_EQ(rig.Char(row, column), ' ') << row << "," << column;
        // The colour is looked up at the cell's own place, not at its source: a freed cell keeps
        // the attribute it had before the scroll.
        ASSERT_EQ(rig.Attr(row, column), test::PatternAttr(row, column)) << row << "," << column;
      }
    }
}

TEST(RegionScroll, MovesTheCellsAndBlanksTheFreedOnes) {
  // A count of 13 is one short of the height, so up and down still move one row, while left and
  // right move 16 - 13 = 3 columns.
  for (const Direction& d : kDirections)
    for (int count : {1, 3, 13}) {
      SCOPED_TRACE(testing::Message() << d.name << " by " << count);
      test::Rig rig;
      test::FillPattern(rig);
      d.scroll(rig.console, kTop, kLeft, kBottom, kRight, static_cast<int16_t>(count), 0);
      ExpectScrolled(rig, d, count);
    }
}

TEST(RegionScroll, TheWholeHeightOrWidthBlanksEveryCharacterAndKeepsEveryColour) {
  for (const Direction& d : kDirections) {
    SCOPED_TRACE(d.name);
    test::Rig rig;
    test::FillPattern(rig);
    // The count must match the direction: 14 for up and down, 16 for left and right. No source
    // cell is then left inside the rectangle.
    const int whole = d.rowStep != 0 ? kBottom - kTop + 1 : kRight - kLeft + 1;
    d.scroll(rig.console, kTop, kLeft, kBottom, kRight, static_cast<int16_t>(whole), 0);
    ExpectScrolled(rig, d, whole);
    // The two corners are checked directly as well, without relying on the helper's source
    // arithmetic.
    EXPECT_EQ(rig.Char(kTop, kLeft), ' ');
    EXPECT_EQ(rig.Char(kBottom, kRight), ' ');
  }
}

TEST(RegionScroll, CountZeroLeavesTheScreenUntouched) {
  for (const Direction& d : kDirections) {
    test::Rig rig;
    test::FillPattern(rig);
    const test::ScreenMemory before = test::ScreenMemoryOf(rig);
    d.scroll(rig.console, kTop, kLeft, kBottom, kRight, 0, 0);
    d.scroll(rig.console, kTop, kLeft, kBottom, kRight, 0x100, 0);  // low 8 bits: 0
    EXPECT_EQ(test::ScreenMemoryOf(rig), before) << d.name;
  }
}

TEST(RegionScroll, ACountBeyondTheRectangleStaysInsideIt) {
  for (const Direction& d : kDirections) {
    SCOPED_TRACE(d.name);
    test::Rig rig;
    test::FillPattern(rig);
    // 40 exceeds both 14 and 16, so every source falls outside and the whole rectangle must be
    // blank, with its surroundings unchanged.
    d.scroll(rig.console, kTop, kLeft, kBottom, kRight, 40, 0);
    ExpectScrolled(rig, d, 40);
  }
}

TEST(RegionScroll, Page255IsTheActivePageOtherwiseTheNumberedOne) {
  test::Rig rig;
  const uint32_t page3 = kColourScreenStart + 3 * 4096;
  rig.pc.memory.Poke(page3 + test::Rig::Offset(2, 2), 'M');
  rig.pc.memory.Poke(bda::kActivePage, 3);
  // Page 255 resolves to page 3 through the byte poked above, and 'M' moves from row 2 to row 3.
  ScrollRectDown(rig.console, 2, 2, 4, 4, 1, 255);
  EXPECT_EQ(rig.pc.memory.ScreenByte(3 * 4096 + test::Rig::Offset(3, 2)), 'M');
  // Continues from the first scroll: on row 3 alone, 'M' moves from column 2 to column 4 and
  // leaves column 2 blank.
  ScrollRectRight(rig.console, 3, 2, 3, 4, 2, 3);
  EXPECT_EQ(rig.pc.memory.ScreenByte(3 * 4096 + test::Rig::Offset(3, 4)), 'M');
  EXPECT_EQ(rig.pc.memory.ScreenByte(3 * 4096 + test::Rig::Offset(3, 2)), ' ');
}

}  // namespace
}  // namespace tessalum
