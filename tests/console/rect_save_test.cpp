// Rectangle save and restore: the cell count, the buffer layout, a round trip over drawing, the
// active-page forms with the pointer hidden during the copy, and a buffer too short for the
// rectangle.
#include <gtest/gtest.h>

#include "console/frames.h"
#include "console/rect_save.h"
#include "platform/pc/memory_map.h"
#include "tests/console/screen_pattern.h"

namespace tessalum {
namespace {

TEST(CellCount, MultipliesHeightAndWidthEachModulo256) {
  struct Case {
    int16_t top, left, bottom, right;
    uint16_t count;
  };
  // Both ends belong to the rectangle, so rows 5 to 18 by columns 6 to 21 give 14 * 16 = 224. A
  // height of 256 wraps to 0 and gives no cells; 258 wraps to 2 and gives 2 * 10 = 20.
  const Case cases[] = {
      {5, 6, 18, 21, 224},
      {1, 1, 25, 80, 2000},
      {15, 36, 22, 75, 320},
      {3, 3, 3, 3, 1},
      {1, 1, 255, 255, 65025},
      {1, 1, 256, 10, 0},
      {1, 1, 258, 10, 20},
  };
  for (const Case& c : cases) EXPECT_EQ(CellCount(c.top, c.left, c.bottom, c.right), c.count);
  EXPECT_EQ(NewRectBuffer(5, 6, 18, 21).size(), 224u);
}

TEST(SaveRect, StoresCellsRowByRowCharacterInTheLowByte) {
  test::Rig rig;
  test::FillPattern(rig);
  RectBuffer buffer = NewRectBuffer(4, 7, 5, 9);
  SaveRect(rig.console, 4, 7, 5, 9, buffer);
  // The index runs on across the row end: row 4 fills words 0 to 2 and row 5 must follow at word 3
  // without a gap.
  std::size_t i = 0;
  for (int row = 4; row <= 5; ++row)
    for (int column = 7; column <= 9; ++column, ++i)
      EXPECT_EQ(buffer[i], test::PatternAttr(row, column) << 8 | test::PatternChar(row, column));
}

TEST(SaveRect, RestoreAfterDrawingGivesTheScreenBack) {
  test::Rig rig;
  test::FillPattern(rig);
  const test::ScreenMemory before = test::ScreenMemoryOf(rig);
  RectBuffer buffer = NewRectBuffer(6, 1, 11, 80);
  SaveRect(rig.console, 6, 1, 11, 80, buffer);
  // All three drawings stay within rows 6 to 11, which were saved at full width, so the restore
  // can bring back the whole screen memory.
  BlankRect(rig.console, 6, 10, 10, 70, 0x70);
  DrawFrame(rig.console, 6, 10, 10, 70, 2, 0x70);
  PaintAttributes(rig.console, 11, 12, 11, 72, 0x08);
  // Without this check the last comparison would also pass if nothing had been drawn.
  ASSERT_NE(test::ScreenMemoryOf(rig), before);
  RestoreRect(rig.console, 6, 1, 11, 80, buffer);
  EXPECT_EQ(test::ScreenMemoryOf(rig), before);
}

TEST(RestoreRect, CopiesABufferOntoAnotherPlace) {
  test::Rig rig;
  test::FillPattern(rig);
  RectBuffer buffer = NewRectBuffer(1, 1, 2, 2);
  SaveRect(rig.console, 1, 1, 2, 2, buffer);
  RestoreRect(rig.console, 20, 70, 21, 71, buffer);
  EXPECT_EQ(rig.Char(21, 71), test::PatternChar(2, 2));
  EXPECT_EQ(rig.Attr(20, 71), test::PatternAttr(1, 2));
  // Column 72 borders the target on the right and must keep its own pattern.
  EXPECT_EQ(rig.Char(20, 72), test::PatternChar(20, 72));
}

TEST(SaveRect, AShortBufferIsFilledAndNeverOverrun) {
  test::Rig rig;
  test::FillPattern(rig);
  std::vector<uint16_t> storage(6, 0xBEEF);
  // The rectangle has 2 * 3 = 6 cells but the span only 4 words: row 1 takes three and row 2,
  // column 1 the last. The 0xBEEF behind the span shows any overrun.
  SaveRect(rig.console, 1, 1, 2, 3, std::span(storage).first(4));
  EXPECT_EQ(storage[3], test::PatternAttr(2, 1) << 8 | test::PatternChar(2, 1));
  EXPECT_EQ(storage[4], 0xBEEF);
  const std::vector<uint16_t> cells = {0x1E41, 0x1E42};
  // Two words for four cells: row 10 is drawn and row 11 keeps what it showed.
  RestoreRect(rig.console, 10, 10, 11, 11, cells);
  EXPECT_EQ(rig.Text(10, 10, 2), "AB");
  EXPECT_EQ(rig.Char(11, 10), test::PatternChar(11, 10));
}

TEST(SavePageRect, WorksOnTheActivePageWithThePointerHidden) {
  test::Rig rig;
  test::FillPattern(rig);
  rig.console.mouse.present = 1;
  rig.pc.mouse.Reset();
  rig.pc.mouse.Show();
  ASSERT_TRUE(rig.pc.mouse.PointerVisible());
  rig.pc.memory.Poke(bda::kActivePage, 2);
  const uint32_t page2 = kColourScreenStart + 2 * 4096;
  rig.pc.memory.Poke(page2 + test::Rig::Offset(4, 1), 'P');
  rig.pc.memory.Poke(page2 + test::Rig::Offset(4, 1) + 1, 0x5A);
  RectBuffer buffer = NewRectBuffer(4, 1, 7, 80);
  SavePageRect(rig.console, 4, 1, 7, 80, buffer);
  EXPECT_EQ(buffer[0], 0x5A50);
  EXPECT_TRUE(rig.pc.mouse.PointerVisible());
  // Word 1 is row 4, column 2; its low byte 0x51 is 'Q'.
  buffer[1] = 0x4F51;
  rig.pc.mouse.Hide();  // already hidden: stays hidden after the copy
  RestorePageRect(rig.console, 4, 1, 7, 80, buffer);
  EXPECT_FALSE(rig.pc.mouse.PointerVisible());
  EXPECT_EQ(rig.pc.memory.ScreenByte(2 * 4096 + test::Rig::Offset(4, 2)), 'Q');
  EXPECT_EQ(rig.Char(4, 2), test::PatternChar(4, 2));  // page 0 untouched
  // One Show must undo the one Hide above, so the copy may not leave a hide of its own behind.
  rig.pc.mouse.Show();
  EXPECT_TRUE(rig.pc.mouse.PointerVisible());
}

}  // namespace
}  // namespace tessalum
