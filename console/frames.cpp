// Frames, blank fills and attribute paints on page 0, one offset computation per row and then a
// walk along the row.
#include "console/frames.h"

#include "console/screen_cells.h"
#include "console/screen_geometry.h"

namespace tessalum {

namespace {

// Height and width as the 8-bit counts the routines take.
uint8_t Span(int16_t first, int16_t last) { return static_cast<uint8_t>(last - first + 1); }

}  // namespace

// Only the low 8 bits choose, so 258 (0x0102) gives the same lines as 2. The initialisers are
// positional, in the field order of FrameCharacters, so reordering the struct would mix up lines
// and corners.
FrameCharacters FrameStyle(int16_t style) {
  switch (style & 0xFF) {
    case 1: return {196, 179, 218, 191, 192, 217};
    case 2: return {205, 186, 201, 187, 200, 188};
    case 3: return {205, 179, 213, 184, 212, 190};
    case 4: return {196, 186, 214, 183, 211, 189};
    default: {
      const uint8_t v = static_cast<uint8_t>(style & 0xFF);
      return {v, v, v, v, v, v};
    }
  }
}

void DrawFrame(Console& console, int16_t top, int16_t left, int16_t bottom, int16_t right,
               int16_t style, int16_t attribute) {
  EnsureVideo(console);
  const uint8_t stride = ScreenStride(console);
  const FrameCharacters frame = FrameStyle(style);
  // Counts the cells strictly between the corners: left 10 and right 20 give 9. The right column
  // must lie past the left one, and the bottom row below the top, because both counts are unsigned
  // 8-bit.
  const uint8_t innerWidth = static_cast<uint8_t>(right - left - 1);
  const uint8_t innerHeight = static_cast<uint8_t>(bottom - top - 1);
  auto edgeRow = [&](int16_t row, uint8_t first, uint8_t last) {
    uint32_t address = CellOffset(stride, row, left);
    PutCellOrChar(console, address, first, attribute);
    // The address starts on the left corner and steps two bytes before each write, so the corner
    // is not overwritten.
    for (uint8_t i = 0; i < innerWidth; ++i)
      PutCellOrChar(console, address += 2, frame.horizontal, attribute);
    PutCellOrChar(console, CellOffset(stride, row, right), last, attribute);
  };
  edgeRow(top, frame.topLeft, frame.topRight);
  // Starts at 1 because the top row is already drawn; a frame two rows high has innerHeight 0 and
  // skips the loop.
  for (uint8_t i = 1; i <= innerHeight; ++i) {
    const int16_t row = static_cast<int16_t>(top + i);
    PutCellOrChar(console, CellOffset(stride, row, left), frame.vertical, attribute);
    PutCellOrChar(console, CellOffset(stride, row, right), frame.vertical, attribute);
  }
  edgeRow(bottom, frame.bottomLeft, frame.bottomRight);
}

void BlankRect(Console& console, int16_t top, int16_t left, int16_t bottom, int16_t right,
               int16_t attribute) {
  EnsureVideo(console);
  const uint8_t stride = ScreenStride(console);
  // Both ends count, so rows 5 to 7 make 3; a bottom just above the top makes 0 and nothing is
  // written.
  const uint8_t height = Span(top, bottom);
  const uint8_t width = Span(left, right);
  const bool keep = IsKeepAttribute(attribute);
  for (uint8_t r = 0; r < height; ++r) {
    const uint32_t address = CellOffset(stride, static_cast<int16_t>(top + r), left);
    // FillCells takes an attribute for the cells, so keeping their colours needs single-byte
    // writes at every second address.
    if (keep) {
      for (uint8_t c = 0; c < width; ++c) PutChar(console, address + c * 2u, 32);
    } else {
      FillCells(console, address, width, 32, static_cast<uint8_t>(attribute & 0xFF));
    }
  }
}

void PaintAttributes(Console& console, int16_t top, int16_t left, int16_t bottom, int16_t right,
                     int16_t attribute) {
  EnsureVideo(console);
  const uint8_t stride = ScreenStride(console);
  const uint8_t height = Span(top, bottom);
  const uint8_t width = Span(left, right);
  // The attribute byte sits one byte after the character byte of its cell.
  for (uint8_t r = 0; r < height; ++r) {
    const uint32_t address = CellOffset(stride, static_cast<int16_t>(top + r), left);
    // PutChar stores one byte, so an odd offset reaches the colours: c = 3 writes at address + 7.
    for (uint8_t c = 0; c < width; ++c)
      PutChar(console, address + c * 2u + 1, static_cast<uint8_t>(attribute & 0xFF));
  }
}

}  // namespace tessalum
