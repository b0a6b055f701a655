// What counts as a cell that shows nothing, for every part that looks at drawings (the glyph cut of
// the tools, the editor's mirror keys, the preview): a blank character (code 0, 32 or 255) on a black
// background. A cell is a word with the character in its low byte and the attribute in its high byte.
#pragma once

#include <cstdint>

namespace tessalum {

inline constexpr bool CellBlank(uint16_t cell) {
  const auto character = static_cast<uint8_t>(cell & 0xFF);
  const auto background = static_cast<uint8_t>((cell >> 12) & 0x07);
  return (character == 0 || character == 32 || character == 255) && background == 0;
}

}  // namespace tessalum
