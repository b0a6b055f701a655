// The screen model shared by all direct output: a cell is a character byte followed by an attribute
// byte, and the cell primitives every console routine is built from. Addresses are byte offsets from
// the start of screen memory (the caller adds the page start); each access goes through the PC's
// bounds-checked memory, so an address outside screen memory reads 0xFF and its writes are dropped.
// When the VideoState names a retrace port, every single access first waits for a horizontal retrace.
// A primitive used before video detection runs the detection first.
#pragma once

#include <cstdint>
#include <span>

#include "console/console.h"

namespace tessalum {

// An attribute argument of 255 (so also -1): store characters only, keep each cell's colours.
inline constexpr int16_t KeepAttribute = 255;

// True when the low 8 bits of an attribute argument ask for the cells' own colours.
inline bool IsKeepAttribute(int16_t attribute) { return (attribute & 0xFF) == 0xFF; }

struct ScreenCell {
  uint8_t character = 32;
  uint8_t attribute = 0x07;
  bool operator==(const ScreenCell&) const = default;
  // The cell as one word, character in the low byte, as screen memory holds it.
  uint16_t Word() const { return static_cast<uint16_t>(character | (attribute << 8)); }
  static ScreenCell FromWord(uint16_t word) {
    return {static_cast<uint8_t>(word & 0xFF), static_cast<uint8_t>(word >> 8)};
  }
};

// Which way CopyCells walks: upwards from the first cell, or downwards from the last one (for
// overlapping moves to higher addresses).
enum class CopyDirection {
  kUpwards,
  kDownwards,
};

// Waits until the display has just begun a horizontal retrace: reads the retrace port until bit 0
// is 0, then until it is 1. Returns at once when the VideoState has no retrace port.
void RetraceWait(Console& console);

void PutChar(Console& console, uint32_t address, uint8_t character);
void PutCell(Console& console, uint32_t address, uint8_t character, uint8_t attribute);
uint8_t GetChar(Console& console, uint32_t address);
ScreenCell GetCell(Console& console, uint32_t address);
// Copies count whole cells from `from` to `to`; count 0 copies nothing.
void CopyCells(Console& console, uint32_t from, uint32_t to, uint16_t count, CopyDirection direction);
// Stores the same cell count times from address on; count 0 stores nothing.
void FillCells(Console& console, uint32_t address, uint16_t count, uint8_t character, uint8_t attribute);

// PutCell with the attribute argument's low 8 bits, or PutChar under KeepAttribute.
void PutCellOrChar(Console& console, uint32_t address, uint8_t character, int16_t attribute);
// PutCellOrChar for each of the characters in turn, into consecutive cells from address on.
void PutCellRun(Console& console, uint32_t address, std::span<const uint8_t> characters, int16_t attribute);

}  // namespace tessalum
