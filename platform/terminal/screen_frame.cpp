// Capturing the visible page, the pointer and the cursor from the PC's memory.
#include "platform/terminal/screen_frame.h"

#include "platform/pc/pc.h"

namespace tessalum {

// Copies the visible text page into a ScreenFrame and works out where the cursor is and how it
// looks. CaptureFrame reads the cells first, then recolours the one under the mouse pointer
// through PointerAttribute, changing only the copy. Last it takes the cursor from the BIOS data
// area, where CursorLookFor turns the start and end lines into a look.
CursorLook CursorLookFor(uint8_t startLine, uint8_t endLine) {
  if ((startLine & 0x20) != 0) return CursorLook::kHidden;
  const int start = startLine & 0x1F;
  const int end = endLine & 0x1F;
  if (start > end) return CursorLook::kHidden;
  return end - start <= 2 ? CursorLook::kUnderline : CursorLook::kBlock;
}

// Swaps the two colours but leaves blink and intensity in place, so 0x1F becomes 0x79 and a second
// call restores it.
uint8_t PointerAttribute(uint8_t attribute) {
  const int foreground = attribute & 0x07;
  const int background = (attribute >> 4) & 0x07;
  return static_cast<uint8_t>((attribute & 0x88) | (foreground << 4) | background);
}

ScreenFrame CaptureFrame(const Pc& pc) {
  ScreenFrame frame;
  const uint32_t page = pc.video.ActivePageOffset();
  const std::array<uint8_t, kScreenMemorySize>& screen = pc.memory.Screen();
  if (page <= kScreenMemorySize - kFrameCells * 2u) {
    // The whole page lies inside the segment: one check for all its cells.
    const uint8_t* bytes = screen.data() + page;
    for (size_t i = 0; i < kFrameCells; ++i) frame.cells[i] = {bytes[2 * i], bytes[2 * i + 1]};
  } else {
    for (int i = 0; i < kFrameCells; ++i) {
      const uint32_t offset = page + static_cast<uint32_t>(i) * 2;
      frame.cells[static_cast<size_t>(i)] = {pc.memory.ScreenByte(offset), pc.memory.ScreenByte(offset + 1)};
    }
  }
  if (pc.mouse.PointerVisible()) {
    const int row = pc.mouse.Y() / 8;
    const int column = pc.mouse.X() / 8;
    if (row >= 0 && row < kFrameRows && column >= 0 && column < kFrameColumns) {
      FrameCell& cell = frame.At(row, column);
      cell.attribute = PointerAttribute(cell.attribute);
    }
  }
  // The mask keeps the index within eight two-byte entries, each holding the column first, then
  // the row.
  const uint8_t activePage = pc.memory.Peek(bda::kActivePage) & 7;
  frame.cursorColumn = pc.memory.Peek(bda::kCursorPositions + activePage * 2u);
  frame.cursorRow = pc.memory.Peek(bda::kCursorPositions + activePage * 2u + 1);
  frame.cursor = CursorLookFor(pc.memory.Peek(bda::kCursorShape + 1), pc.memory.Peek(bda::kCursorShape));
  if (frame.cursorRow >= kFrameRows || frame.cursorColumn >= kFrameColumns) frame.cursor = CursorLook::kHidden;
  // Runs after the bounds test so that an off-screen cursor is zeroed too; hidden cursors then all
  // hold the same position.
  if (frame.cursor == CursorLook::kHidden) frame.cursorRow = frame.cursorColumn = 0;
  return frame;
}

}  // namespace tessalum
