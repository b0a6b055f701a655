// A copy of the screen memory taken at one moment (while the program waits for input, or at the
// start of a pause), read cell by cell as the rig reads the live screen. Rows and columns 1-based.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/pc/memory_map.h"
#include "platform/pc/pc.h"
#include "tests/support/rig.h"

namespace tessalum::test {

struct ScreenShot {
  explicit ScreenShot(const Pc& pc) : bytes(pc.memory.Screen()) {}

  uint8_t Char(int row, int column) const { return bytes[Rig::Offset(row, column)]; }
  uint8_t Attr(int row, int column) const { return bytes[Rig::Offset(row, column) + 1]; }
  std::string Text(int row, int from, int count) const {
    std::string text;
    for (int c = from; c < from + count; ++c) text += static_cast<char>(Char(row, c));
    return text;
  }

  std::array<uint8_t, kScreenMemorySize> bytes;
};

}  // namespace tessalum::test
