// What the terminal is to show of the PC screen at one moment: the 80 x 25 cells of the visible
// (active) page with the mouse pointer drawn over them, and the text cursor with its look. The
// pointer exists only here: screen memory is never changed by it. Rows and columns are 0-based.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tessalum {

class Pc;

inline constexpr int kFrameRows = 25;
inline constexpr int kFrameColumns = 80;
inline constexpr int kFrameCells = kFrameRows * kFrameColumns;

struct FrameCell {
  uint8_t code = ' ';
  uint8_t attribute = 0x07;
  bool operator==(const FrameCell&) const = default;
};

enum class CursorLook : uint8_t {
  kHidden,
  kUnderline,
  kBlock,
};

struct ScreenFrame {
  std::array<FrameCell, kFrameCells> cells{};
  int cursorRow = 0;
  int cursorColumn = 0;
  CursorLook cursor = CursorLook::kHidden;

  FrameCell& At(int row, int column) { return cells[static_cast<size_t>(row * kFrameColumns + column)]; }
  const FrameCell& At(int row, int column) const {
    return cells[static_cast<size_t>(row * kFrameColumns + column)];
  }
  bool operator==(const ScreenFrame&) const = default;
};

// The frame the PC shows now.
ScreenFrame CaptureFrame(const Pc& pc);

// The look of the cursor for the BIOS cursor shape: hidden when the start line has bit 5 set or lies
// below the end line; a thin cursor (at most three lines) is an underline, a thicker one a block.
CursorLook CursorLookFor(uint8_t startLine, uint8_t endLine);

// The attribute of the cell under the mouse pointer: foreground and background colours exchanged
// (intensity and blink stay).
uint8_t PointerAttribute(uint8_t attribute);

}  // namespace tessalum
