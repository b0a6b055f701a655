// Bounds-checked memory of the stand-in PC.
#include "platform/pc/memory_map.h"

#include <cstring>

namespace tessalum {

// Routes each byte access by absolute address to one of two arrays, low memory or the screen
// window that begins at screenStart_. The word forms are built from Peek and Poke and so inherit
// their bounds checks, while PokeBytes checks a run inside the screen once and copies it whole.
// Stored bytes raise writeCount_, which Pc compares between polls to see whether the program did
// any work.
MemoryMap::MemoryMap() = default;

uint8_t MemoryMap::Peek(uint32_t address) const {
  // This test must precede the low-memory one, whose range includes these four bytes. Address
  // 0x46E, for instance, returns bits 16 to 23 of the count.
  if (address >= bda::kTickCount && address < bda::kTickCount + 4) {
    const uint32_t ticks = tickSource_ ? tickSource_() : 0;
    return static_cast<uint8_t>(ticks >> (8 * (address - bda::kTickCount)));
  }
  if (address < kLowMemorySize) return low_[address];
  if (address >= screenStart_ && address - screenStart_ < kScreenMemorySize)
    return screen_[address - screenStart_];
  return 0xFF;
}

void MemoryMap::Poke(uint32_t address, uint8_t value) {
  if (address < kLowMemorySize) {
    low_[address] = value;
  } else if (address >= screenStart_ && address - screenStart_ < kScreenMemorySize) {
    screen_[address - screenStart_] = value;
  } else {
    return;  // unmapped: dropped
  }
  ++writeCount_;
}

uint16_t MemoryMap::PeekWord(uint32_t address) const {
  return static_cast<uint16_t>(Peek(address) | (Peek(address + 1) << 8));
}

void MemoryMap::PokeBytes(uint32_t address, const uint8_t* bytes, std::size_t count) {
  // Comparing count with the room left avoids a sum that could overflow.
  if (address >= screenStart_ && address - screenStart_ <= kScreenMemorySize &&
      count <= kScreenMemorySize - (address - screenStart_)) {
    std::memcpy(screen_.data() + (address - screenStart_), bytes, count);
    writeCount_ += count;
    return;
  }
  for (std::size_t i = 0; i < count; ++i) Poke(address + static_cast<uint32_t>(i), bytes[i]);
}

void MemoryMap::PokeWord(uint32_t address, uint16_t value) {
  Poke(address, static_cast<uint8_t>(value & 0xFF));
  Poke(address + 1, static_cast<uint8_t>(value >> 8));
}

}  // namespace tessalum
