// Test helpers for the console output tests: a screen filled with a pattern in which every cell of
// page 0 differs from its neighbours in character and attribute, and a copy of the whole screen memory.
#pragma once

#include <array>
#include <cstdint>

#include "platform/pc/memory_map.h"
#include "tests/support/rig.h"

namespace tessalum::test {

inline uint8_t PatternChar(int row, int column) { return static_cast<uint8_t>('A' + (row * 7 + column) % 26); }
inline uint8_t PatternAttr(int row, int column) { return static_cast<uint8_t>(0x10 + (row * 3 + column) % 0x6F); }

// Writes the pattern into all 25 × 80 cells of page 0 through the machine's memory.
inline void FillPattern(Rig& rig) {
  const uint32_t start = rig.pc.memory.ScreenStart();
  for (int row = 1; row <= 25; ++row)
    for (int column = 1; column <= 80; ++column) {
      rig.pc.memory.Poke(start + Rig::Offset(row, column), PatternChar(row, column));
      rig.pc.memory.Poke(start + Rig::Offset(row, column) + 1, PatternAttr(row, column));
    }
}

using ScreenMemory = std::array<uint8_t, kScreenMemorySize>;
inline ScreenMemory ScreenMemoryOf(const Rig& rig) { return rig.pc.memory.Screen(); }

}  // namespace tessalum::test
