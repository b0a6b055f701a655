// Screen addressing from the video BIOS answers and the BIOS data area.
#include "console/screen_geometry.h"

#include "console/video_detection.h"
#include "platform/pc/memory_map.h"

namespace tessalum {

void EnsureVideo(Console& console) {
  if (console.video.videoKind == VideoKind::kUnknown) DetectVideo(console);
}

uint8_t ScreenStride(Console& console) {
  // 80 columns give 160. The 8-bit result holds widths up to 127 columns; 128 would wrap to 0.
  return static_cast<uint8_t>(console.pc.video.GetMode().columns * 2);
}

uint16_t PageSize(Console& console) {
  return static_cast<uint16_t>(console.pc.memory.PeekWord(bda::kRegenLength) & 0xFFF0u);
}

uint8_t ActivePage(Console& console) { return console.pc.video.GetMode().page; }

uint32_t PageStart(Console& console, uint8_t page) {
  return static_cast<uint32_t>(page) * PageSize(console);
}

uint32_t CellOffset(uint8_t stride, int16_t row, int16_t column) {
  // Row 2, column 3 at stride 160 gives 160 + 4 = 164. Column 0 makes the column part 65534, and
  // in row 2 the 16-bit sum wraps to 158, the last cell of row 1.
  const uint16_t rowPart = static_cast<uint16_t>(static_cast<uint8_t>(row - 1) * stride);
  const uint16_t columnPart = static_cast<uint16_t>((column - 1) * 2);
  return static_cast<uint16_t>(rowPart + columnPart);
}

}  // namespace tessalum
