// Rectangle save and restore between screen memory and a caller's buffer, row by row from the top,
// each row from the left. Characters and attributes travel together as one word per cell.
#include "console/rect_save.h"

#include "console/mouse.h"
#include "console/screen_cells.h"
#include "console/screen_geometry.h"

namespace tessalum {

namespace {

struct Rect {
  int16_t top, left, bottom, right;
};

// Calls visit(address, index) for the rectangle's cells on the page starting at pageStart, row by
// row, stopping after `limit` cells so that a short buffer is never overrun.
template <typename Visit>
void ForEachCell(Console& console, const Rect& rect, uint32_t pageStart, std::size_t limit, Visit visit) {
  EnsureVideo(console);
  const uint8_t stride = ScreenStride(console);
  const uint8_t height = static_cast<uint8_t>(rect.bottom - rect.top + 1);
  const uint8_t width = static_cast<uint8_t>(rect.right - rect.left + 1);
  std::size_t index = 0;
  for (uint8_t r = 0; r < height; ++r) {
    const uint32_t address = pageStart + CellOffset(stride, static_cast<int16_t>(rect.top + r), rect.left);
    for (uint8_t c = 0; c < width; ++c, ++index) {
      if (index >= limit) return;
      visit(address + c * 2u, index);
    }
  }
}

void Save(Console& console, const Rect& rect, uint32_t pageStart, std::span<uint16_t> buffer) {
  ForEachCell(console, rect, pageStart, buffer.size(), [&](uint32_t address, std::size_t index) {
    buffer[index] = GetCell(console, address).Word();
  });
}

void Restore(Console& console, const Rect& rect, uint32_t pageStart, std::span<const uint16_t> buffer) {
  ForEachCell(console, rect, pageStart, buffer.size(), [&](uint32_t address, std::size_t index) {
    const ScreenCell cell = ScreenCell::FromWord(buffer[index]);
    PutCell(console, address, cell.character, cell.attribute);
  });
}

uint32_t ActivePageStart(Console& console) { return PageStart(console, ActivePage(console)); }

}  // namespace

uint16_t CellCount(int16_t top, int16_t left, int16_t bottom, int16_t right) {
  const uint8_t height = static_cast<uint8_t>(bottom - top + 1);
  const uint8_t width = static_cast<uint8_t>(right - left + 1);
  return static_cast<uint16_t>(height * width);
}

RectBuffer NewRectBuffer(int16_t top, int16_t left, int16_t bottom, int16_t right) {
  return RectBuffer(CellCount(top, left, bottom, right), 0);
}

void SaveRect(Console& console, int16_t top, int16_t left, int16_t bottom, int16_t right,
              std::span<uint16_t> buffer) {
  Save(console, {top, left, bottom, right}, 0, buffer);
}

void RestoreRect(Console& console, int16_t top, int16_t left, int16_t bottom, int16_t right,
                 std::span<const uint16_t> buffer) {
  Restore(console, {top, left, bottom, right}, 0, buffer);
}

void SavePageRect(Console& console, int16_t top, int16_t left, int16_t bottom, int16_t right,
                  std::span<uint16_t> buffer) {
  HideMouse(console);
  Save(console, {top, left, bottom, right}, ActivePageStart(console), buffer);
  ShowMouse(console);
}

void RestorePageRect(Console& console, int16_t top, int16_t left, int16_t bottom, int16_t right,
                     std::span<const uint16_t> buffer) {
  HideMouse(console);
  Restore(console, {top, left, bottom, right}, ActivePageStart(console), buffer);
  ShowMouse(console);
}

}  // namespace tessalum
