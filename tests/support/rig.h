// A headless machine with its console, for tests: scripted input, instant clock, readable screen.
#pragma once

#include <cstdint>
#include <string>

#include "console/console.h"
#include "platform/headless/headless_host.h"
#include "platform/pc/pc.h"

namespace tessalum::test {

struct Rig {
  explicit Rig(AdapterProfile adapter = AdapterProfile::VgaColour(), bool mouse = true)
      : pc(host, adapter, mouse), console(pc) {}

  // Character and attribute of a 1-based cell of page 0.
  uint8_t Char(int row, int column) const { return pc.memory.ScreenByte(Offset(row, column)); }
  uint8_t Attr(int row, int column) const { return pc.memory.ScreenByte(Offset(row, column) + 1); }
  // The characters of a row from column `from`, `count` cells long.
  std::string Text(int row, int from, int count) const {
    std::string text;
    for (int c = from; c < from + count; ++c) text += static_cast<char>(Char(row, c));
    return text;
  }
  static uint32_t Offset(int row, int column) {
    return static_cast<uint32_t>((row - 1) * 160 + (column - 1) * 2);
  }

  HeadlessHost host;
  Pc pc;
  Console console;
};

}  // namespace tessalum::test
