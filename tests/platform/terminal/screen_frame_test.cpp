// Capturing what the terminal is to show: the active page, the mouse pointer drawn on the frame
// only, and the cursor's position and look from the BIOS data area.
#include <gtest/gtest.h>

#include "platform/terminal/screen_frame.h"
#include "tests/support/rig.h"

namespace tessalum {
namespace {

// Writes one cell straight into screen memory, the character byte first and its attribute after
// it. Row and column count from 1, while ScreenFrame::At counts from 0, so a cell put at (25, 80)
// is read back at (24, 79). pageOffset is in bytes from the start of screen memory.
void PutCell(test::Rig& rig, uint32_t pageOffset, int row, int column, uint8_t code, uint8_t attribute) {
  const uint32_t address = rig.pc.memory.ScreenStart() + pageOffset + test::Rig::Offset(row, column);
  rig.pc.memory.Poke(address, code);
  rig.pc.memory.Poke(address + 1, attribute);
}

TEST(ScreenFrame, ShowsTheActivePage) {
  test::Rig rig;
  PutCell(rig, 0, 1, 1, 'a', 0x1E);
  PutCell(rig, 0, 25, 80, 'z', 0x4F);
  // Byte 4096 is where page 1 starts, so this cell must stay out of the frame until page 1 is
  // active.
  PutCell(rig, 4096, 1, 1, 'b', 0x2A);
  ScreenFrame frame = CaptureFrame(rig.pc);
  EXPECT_EQ(frame.At(0, 0), (FrameCell{'a', 0x1E}));
  EXPECT_EQ(frame.At(24, 79), (FrameCell{'z', 0x4F}));
  EXPECT_EQ(frame.At(12, 40), (FrameCell{' ', 0x07}));
  rig.pc.memory.Poke(bda::kActivePage, 1);
  // A frame is a snapshot, so a change of page shows only in a new capture.
  frame = CaptureFrame(rig.pc);
  EXPECT_EQ(frame.At(0, 0), (FrameCell{'b', 0x2A}));
  // A page beyond screen memory shows what the bounds check gives, never a fault.
  rig.pc.memory.Poke(bda::kActivePage, 9);
  EXPECT_EQ(CaptureFrame(rig.pc).At(24, 79), (FrameCell{0, 0}));
  // So does the part of a page that runs past its end: here all but the first 32 cells.
  rig.pc.memory.PokeWord(bda::kRegenLength, 0x1FF0);
  // Page 4 now starts at 4 * 0x1FF0 = 0x7FC0, which leaves 64 bytes of the 32 KB of screen memory,
  // or 32 cells of two bytes.
  rig.pc.memory.Poke(bda::kActivePage, 4);
  PutCell(rig, 4 * 0x1FF0u, 1, 32, 'e', 0x3B);
  frame = CaptureFrame(rig.pc);
  EXPECT_EQ(frame.At(0, 31), (FrameCell{'e', 0x3B}));
  EXPECT_EQ(frame.At(0, 32), (FrameCell{0, 0}));
}

TEST(ScreenFrame, PointerExchangesColoursOnTheFrameOnly) {
  test::Rig rig;
  PutCell(rig, 0, 16, 40, 'P', 0x1E);
  ASSERT_EQ(rig.pc.mouse.Reset(), -1);
  // Mouse positions are in pixels, eight to a cell each way: 312 / 8 = 39 and 120 / 8 = 15,
  // counted from 0.
  rig.pc.mouse.Report({312, 120, 0});  // row 16, column 40
  rig.pc.mouse.Query();
  EXPECT_EQ(CaptureFrame(rig.pc).At(15, 39), (FrameCell{'P', 0x1E})) << "hidden after a reset";
  rig.pc.mouse.Show();
  const ScreenFrame frame = CaptureFrame(rig.pc);
  EXPECT_EQ(frame.At(15, 39), (FrameCell{'P', 0x69}));
  // Screen memory keeps its attribute, so a program that reads the screen back never meets the
  // pointer.
  EXPECT_EQ(rig.Attr(16, 40), 0x1E);
  EXPECT_EQ(frame.At(15, 40), (FrameCell{' ', 0x07}));
  rig.pc.mouse.Hide();
  EXPECT_EQ(CaptureFrame(rig.pc).At(15, 39), (FrameCell{'P', 0x1E}));
  test::Rig noMouse(AdapterProfile::VgaColour(), false);
  noMouse.pc.mouse.Show();
  EXPECT_EQ(CaptureFrame(noMouse.pc).At(12, 40), (FrameCell{' ', 0x07})) << "no driver, no pointer";
}

// The three colour bits of foreground and background trade places, while bit 3 (bright) and bit 7
// (blink) stay. 0x4F has background 4 and foreground 7 plus bright, so it becomes 0x7C; 0xF0 keeps
// its blink and becomes 0x87.
TEST(ScreenFrame, PointerAttributeTable) {
  const std::pair<uint8_t, uint8_t> cases[] = {
      {0x1E, 0x69}, {0x30, 0x03}, {0x07, 0x70}, {0x70, 0x07}, {0xF0, 0x87}, {0x4F, 0x7C}, {0x00, 0x00}};
  for (const auto& [attribute, shown] : cases) EXPECT_EQ(PointerAttribute(attribute), shown) << int{attribute};
}

TEST(ScreenFrame, CursorLookFromTheShape) {
  struct ShapeCase {
    uint8_t start, end;
    CursorLook look;
  };
  // Spans of two or three scan lines are underlines here, at either cell height, and spans of five
  // or more are blocks. Bit 5 of the start line hides the cursor whatever the rest says (0x26 to
  // 7), and so does a start below the end line (7 to 6).
  const ShapeCase cases[] = {
      {6, 7, CursorLook::kUnderline},
      {12, 13, CursorLook::kUnderline},
      {11, 12, CursorLook::kUnderline},
      {5, 7, CursorLook::kUnderline},
      {3, 7, CursorLook::kBlock},
      {0, 7, CursorLook::kBlock},
      {6, 13, CursorLook::kBlock},
      {0x20, 0, CursorLook::kHidden},
      {0x26, 7, CursorLook::kHidden},
      {7, 6, CursorLook::kHidden},
  };
  for (const ShapeCase& c : cases) EXPECT_EQ(CursorLookFor(c.start, c.end), c.look) << int{c.start} << "-" << int{c.end};
}

TEST(ScreenFrame, CursorOfTheActivePage) {
  test::Rig rig;
  rig.pc.video.SetCursorShape(6, 7);
  // Arguments are page, row and column, counted from 0 unlike those of PutCell. Each page keeps
  // its own position, so the frame must follow the active page.
  rig.pc.video.SetCursorPosition(0, 4, 9);
  rig.pc.video.SetCursorPosition(1, 20, 70);
  ScreenFrame frame = CaptureFrame(rig.pc);
  EXPECT_EQ(frame.cursor, CursorLook::kUnderline);
  EXPECT_EQ(frame.cursorRow, 4);
  EXPECT_EQ(frame.cursorColumn, 9);
  rig.pc.memory.Poke(bda::kActivePage, 1);
  frame = CaptureFrame(rig.pc);
  EXPECT_EQ(frame.cursorRow, 20);
  EXPECT_EQ(frame.cursorColumn, 70);
  // Off the screen the cursor is not shown.
  rig.pc.video.SetCursorPosition(1, 25, 0);
  // Row 25 is the first below the screen, as column 80 is the first to its right. The shape is
  // still 6 to 7, so the position alone hides the cursor.
  EXPECT_EQ(CaptureFrame(rig.pc).cursor, CursorLook::kHidden);
  rig.pc.video.SetCursorPosition(1, 0, 80);
  EXPECT_EQ(CaptureFrame(rig.pc).cursor, CursorLook::kHidden);
}

}  // namespace
}  // namespace tessalum
