// Video BIOS answers and adapter ports of the stand-in PC.
#include "platform/pc/video_bios.h"

namespace tessalum {

namespace {
// The screen always has this many rows; ScrollUp clamps to it rather than reading the data area.
constexpr uint8_t kRows = 25;
}

VideoBios::VideoBios(MemoryMap& memory, AdapterProfile profile) : memory_(memory), profile_(profile) {
  // The screen start must be set before SetMode, which blanks the memory found there.
  memory_.SetScreenStart(profile_.monochromePort ? kMonoScreenStart : kColourScreenStart);
  SetMode(profile_.monochromePort ? 7 : 3);
}

// The mode number is only stored: the size stays 80 x 25, and port, character height and cursor
// follow the profile. Bit 7 keeps the screen contents, so 0x83 stores mode 3 without blanking.
void VideoBios::SetMode(uint8_t mode) {
  memory_.Poke(bda::kVideoMode, mode & 0x7F);
  memory_.PokeWord(bda::kColumns, 80);
  // One page of 80 x 25 two-byte cells takes 4000 bytes; 4096 is the distance between page starts.
  memory_.PokeWord(bda::kRegenLength, 4096);
  memory_.PokeWord(bda::kPageStart, 0);
  for (uint8_t page = 0; page < 8; ++page) memory_.PokeWord(bda::kCursorPositions + page * 2u, 0);
  memory_.Poke(bda::kActivePage, 0);
  memory_.PokeWord(bda::kCrtPort, profile_.monochromePort ? 0x3B4 : 0x3D4);
  // The data area holds the last row's index, 24, not the count.
  memory_.Poke(bda::kRows, kRows - 1);
  memory_.PokeWord(bda::kCharHeight, profile_.monochromePort ? 14 : 16);
  if (profile_.monochromePort) SetCursorShape(11, 12);
  else
    SetCursorShape(6, 7);
  if ((mode & 0x80) == 0) {
    const uint32_t start = memory_.ScreenStart();
    // Blanks the whole screen memory, not just the active page, as pairs of character and
    // attribute.
    for (uint32_t offset = 0; offset < kScreenMemorySize; offset += 2) {
      memory_.Poke(start + offset, ' ');
      memory_.Poke(start + offset + 1, 0x07);
    }
  }
}

void VideoBios::SetCursorShape(uint8_t startLine, uint8_t endLine) {
  memory_.Poke(bda::kCursorShape, endLine);
  memory_.Poke(bda::kCursorShape + 1, startLine);
}

// There is room for eight pages, so a higher one is ignored. Row and column are stored unchecked;
// WriteCharAttr bounds the offset it derives from them.
void VideoBios::SetCursorPosition(uint8_t page, uint8_t row, uint8_t column) {
  if (page > 7) return;
  memory_.Poke(bda::kCursorPositions + page * 2u, column);
  memory_.Poke(bda::kCursorPositions + page * 2u + 1, row);
}

// A page above 7 reports row 0, column 0. The shape is shared by all pages.
CursorInfo VideoBios::GetCursor(uint8_t page) const {
  CursorInfo info{};
  if (page <= 7) {
    info.column = memory_.Peek(bda::kCursorPositions + page * 2u);
    info.row = memory_.Peek(bda::kCursorPositions + page * 2u + 1);
  }
  info.endLine = memory_.Peek(bda::kCursorShape);
  info.startLine = memory_.Peek(bda::kCursorShape + 1);
  return info;
}

uint32_t VideoBios::ActivePageOffset() const {
  // Read afresh on each call, so a program's own writes to the data area take effect. With the
  // length SetMode stores, page 1 starts at 4096.
  const uint32_t pageLength = memory_.PeekWord(bda::kRegenLength) & 0xFFF0u;
  return memory_.Peek(bda::kActivePage) * pageLength;
}

void VideoBios::ScrollUp(uint8_t lines, uint8_t attribute, uint8_t top, uint8_t left, uint8_t bottom,
                         uint8_t right) {
  const uint8_t columns = static_cast<uint8_t>(memory_.PeekWord(bda::kColumns));
  if (columns == 0) return;
  if (right >= columns) right = columns - 1;
  if (bottom >= kRows) bottom = kRows - 1;
  // An empty rectangle after clamping leaves the screen untouched.
  if (top > bottom || left > right) return;
  const uint32_t base = memory_.ScreenStart() + ActivePageOffset();
  const int height = bottom - top + 1;
  if (lines == 0 || lines > height) lines = static_cast<uint8_t>(height);
  auto cell = [&](int row, int column) { return base + (row * columns + column) * 2u; };
  // Going from the top down reads each source row before it is overwritten. Scrolling rows 5-9 by
  // 2 copies 7-9 to 5-7, then blanks 8 and 9.
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) {
      const int from = row + lines;
      if (from <= bottom) {
        memory_.Poke(cell(row, column), memory_.Peek(cell(from, column)));
        memory_.Poke(cell(row, column) + 1, memory_.Peek(cell(from, column) + 1));
      } else {
        memory_.Poke(cell(row, column), ' ');
        memory_.Poke(cell(row, column) + 1, attribute);
      }
    }
  }
}

void VideoBios::WriteCharAttr(uint8_t page, uint8_t character, uint8_t attribute, uint16_t count) {
  const uint8_t columns = static_cast<uint8_t>(memory_.PeekWord(bda::kColumns));
  const CursorInfo cursor = GetCursor(page);
  const uint32_t pageLength = memory_.PeekWord(bda::kRegenLength) & 0xFFF0u;
  // Page 1, row 2, column 3 gives 4096 + (2 * 80 + 3) * 2 = 4422.
  uint32_t offset = page * pageLength + (cursor.row * columns + cursor.column) * 2u;
  // The run goes on into the following rows and stops at the end of screen memory. The stored
  // cursor does not move.
  for (uint16_t i = 0; i < count && offset + 1 < kScreenMemorySize; ++i, offset += 2) {
    memory_.Poke(memory_.ScreenStart() + offset, character);
    memory_.Poke(memory_.ScreenStart() + offset + 1, attribute);
  }
}

VideoModeInfo VideoBios::GetMode() const {
  return {static_cast<uint8_t>(memory_.PeekWord(bda::kColumns)), memory_.Peek(bda::kVideoMode),
          memory_.Peek(bda::kActivePage)};
}

DisplayCombinationAnswer VideoBios::DisplayCombination() const {
  if (!profile_.displayCombination) return {0, 0, 0};
  return {0x1A, profile_.activeDisplay, 0};
}

EgaInfoAnswer VideoBios::EgaInfo() const {
  // Without support the caller finds its own 0x10 unchanged, which tells it there is no such
  // adapter.
  if (!profile_.egaInfo) return {0, 0x10, 0, 0};
  return {static_cast<uint8_t>(profile_.egaMonochrome ? 1 : 0), 3, 0, profile_.egaSwitches};
}

uint8_t VideoBios::In(uint16_t port) {
  switch (port) {
    case 0x3DA:  // colour status: display enable (bit 0) and vertical retrace (bit 3) alternate
      // Both bits flip together, giving 0x09, 0x00, 0x09, so a wait for either value ends by the
      // second read.
      colourStatus_ ^= 0x09;
      return colourStatus_;
    case 0x3BA:  // monochrome status: bit 7 toggles only on a Hercules card
      monoStatus_ ^= 0x01;
      // A Hercules profile reads 0x81, 0x00 in turn, others 0x01, 0x00, so a program watching bit
      // 7 can tell them apart.
      if (profile_.herculesRetrace) monoStatus_ ^= 0x80;
      return monoStatus_;
    default:
      return 0xFF;
  }
}

}  // namespace tessalum
