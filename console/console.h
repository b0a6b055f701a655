// The console services' module-wide state, owned by the program and passed to every console routine:
// the machine, the VideoState set by video detection, the mouse state, and the colours of console
// text output. Nothing else in the console keeps state between calls.
#pragma once

#include <cstdint>

#include "platform/pc.h"

namespace tessalum {

struct VideoState {
  uint16_t screenBase = 0;   // paragraph: 0xB800, or 0xB000 on a monochrome adapter; 0 until detected
  uint16_t retracePort = 0;  // 0x3DA on the CGA kind, else 0
  uint16_t videoKind = 0;    // 1-11
};

struct MouseState {
  uint8_t present = 0;
  uint8_t cellWidth = 0;
  uint8_t cellHeight = 0;
};

struct Console {
  explicit Console(Pc& machine) : pc(machine) {}
  Pc& pc;
  VideoState video;
  MouseState mouse;
  uint8_t textAttribute = 0x07;  // colours of console text output
};

}  // namespace tessalum
