// Text at the cursor and text windows, written straight into screen memory of page 0. Neither
// routine clips or moves the cursor: past the last column PrintAtCursor simply goes on in the next
// row's cells.
#include "console/direct_output.h"

#include "console/text_output.h"

#include <algorithm>
#include <array>

#include "console/screen_cells.h"
#include "console/screen_geometry.h"

namespace tessalum {

void PrintAtCursor(Console& console, std::string_view text, int16_t attribute) {
  EnsureVideo(console);
  const VideoModeInfo mode = console.pc.video.GetMode();
  const uint8_t stride = static_cast<uint8_t>(mode.columns * 2);
  const CursorInfo cursor = console.pc.video.GetCursor(mode.page);
  uint32_t address = CellOffset(stride, static_cast<int16_t>(cursor.row + 1),
                                static_cast<int16_t>(cursor.column + 1));
  PutCellRun(console, address, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), attribute);
}

void PrintTextWindow(Console& console, std::span<const std::string> lines, int16_t lineCount,
                     int32_t start, int16_t width, int16_t attribute) {
  EnsureVideo(console);
  const uint8_t stride = ScreenStride(console);
  const CursorInfo cursor = console.pc.video.GetCursor(0);
  const uint8_t count = static_cast<uint8_t>(lineCount);
  for (uint8_t i = 0; i < count; ++i) {
    static const std::string kNoLine;
    const std::string& line = i < lines.size() ? lines[i] : kNoLine;
    uint32_t address = CellOffset(stride, static_cast<int16_t>(cursor.row + 1 + i),
                                  static_cast<int16_t>(cursor.column + 1));
    // The row's characters, a stretch at a time: character start + k (1-based) of the line, a
    // blank past its end.
    std::array<uint8_t, 128> characters;
    for (int k = 0; k < width;) {
      const int stretch = std::min<int>(width - k, static_cast<int>(characters.size()));
      for (int j = 0; j < stretch; ++j) {
        const int64_t index = static_cast<int64_t>(start) + k + j - 1;
        const bool inside = index >= 0 && static_cast<std::size_t>(index) < line.size();
        characters[static_cast<std::size_t>(j)] = inside ? static_cast<uint8_t>(line[static_cast<std::size_t>(index)]) : 32;
      }
      PutCellRun(console, address, std::span(characters.data(), static_cast<std::size_t>(stretch)), attribute);
      address += static_cast<uint32_t>(2 * stretch);
      k += stretch;
    }
  }
}

void PrintAtPosition(Console& console, int16_t row, int16_t column, std::string_view text,
                     int16_t attribute) {
  MoveCursor(console, row, column);
  PrintAtCursor(console, text, attribute);
}

}  // namespace tessalum
