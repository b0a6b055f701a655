// Cell primitives over the PC's bounds-checked memory. With a retrace port every single access
// (one character byte or one whole cell) waits for a horizontal retrace first; interrupts need no
// masking here because nothing else runs between the wait and the access.
#include "console/screen_cells.h"

#include <algorithm>
#include <array>

#include "console/screen_geometry.h"

namespace tessalum {

namespace {

// Runs detection first when nothing has yet, so that a screen base of 0 never aims a store at the
// interrupt vectors and the BIOS data area.
uint32_t Physical(Console& console, uint32_t address) {
  EnsureVideo(console);
  return static_cast<uint32_t>(console.video.screenBase) * 16u + address;
}

bool Waits(const Console& console) { return (console.video.retracePort & 0xFF) != 0; }

void WaitIfNeeded(Console& console) {
  if (Waits(console)) RetraceWait(console);
}

void StoreCell(Console& console, uint32_t address, uint8_t character, uint8_t attribute) {
  const uint32_t at = Physical(console, address);
  console.pc.memory.Poke(at, character);
  console.pc.memory.Poke(at + 1, attribute);
}

ScreenCell LoadCell(Console& console, uint32_t address) {
  const uint32_t at = Physical(console, address);
  return {console.pc.memory.Peek(at), console.pc.memory.Peek(at + 1)};
}

}  // namespace

void RetraceWait(Console& console) {
  if (!Waits(console)) return;
  const uint16_t port = console.video.retracePort;
  while ((console.pc.video.In(port) & 1) != 0) {
  }
  while ((console.pc.video.In(port) & 1) == 0) {
  }
}

void PutChar(Console& console, uint32_t address, uint8_t character) {
  WaitIfNeeded(console);
  console.pc.memory.Poke(Physical(console, address), character);
}

void PutCell(Console& console, uint32_t address, uint8_t character, uint8_t attribute) {
  WaitIfNeeded(console);
  StoreCell(console, address, character, attribute);
}

uint8_t GetChar(Console& console, uint32_t address) {
  WaitIfNeeded(console);
  return console.pc.memory.Peek(Physical(console, address));
}

ScreenCell GetCell(Console& console, uint32_t address) {
  WaitIfNeeded(console);
  return LoadCell(console, address);
}

void CopyCells(Console& console, uint32_t from, uint32_t to, uint16_t count, CopyDirection direction) {
  for (uint32_t i = 0; i < count; ++i) {
    const uint32_t step = direction == CopyDirection::kUpwards ? i : count - 1u - i;
    // A copy through the retrace wait is a read and a write, each waiting on its own.
    const ScreenCell cell = GetCell(console, from + step * 2);
    PutCell(console, to + step * 2, cell.character, cell.attribute);
  }
}

void FillCells(Console& console, uint32_t address, uint16_t count, uint8_t character, uint8_t attribute) {
  for (uint32_t i = 0; i < count; ++i) PutCell(console, address + i * 2, character, attribute);
}

void PutCellOrChar(Console& console, uint32_t address, uint8_t character, int16_t attribute) {
  if (IsKeepAttribute(attribute))
    PutChar(console, address, character);
  else
    PutCell(console, address, character, static_cast<uint8_t>(attribute & 0xFF));
}

void PutCellRun(Console& console, uint32_t address, std::span<const uint8_t> characters, int16_t attribute) {
  // Before detection the first store may bring a retrace port with it: cell by cell then.
  if (IsKeepAttribute(attribute) || console.video.videoKind == VideoKind::kUnknown || Waits(console)) {
    for (const uint8_t character : characters) {
      PutCellOrChar(console, address, character, attribute);
      address += 2;
    }
    return;
  }
  // Without retrace waits the stores of a run are the same whether made cell by cell or at once.
  const uint32_t at = Physical(console, address);
  const auto cellAttribute = static_cast<uint8_t>(attribute & 0xFF);
  std::array<uint8_t, 256> cells;
  for (std::size_t done = 0; done < characters.size();) {
    const std::size_t count = std::min(characters.size() - done, cells.size() / 2);
    for (std::size_t i = 0; i < count; ++i) {
      cells[2 * i] = characters[done + i];
      cells[2 * i + 1] = cellAttribute;
    }
    console.pc.memory.PokeBytes(at + static_cast<uint32_t>(2 * done), cells.data(), 2 * count);
    done += count;
  }
}

}  // namespace tessalum
