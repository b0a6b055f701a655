// The console services' module-wide state, owned by the program and passed to every console routine:
// the machine, the VideoState set by video detection, the mouse state, the line editor's field and
// the colours of console text output. Nothing else in the console keeps state between calls.
#pragma once

#include <cstdint>

#include "platform/pc/pc.h"

namespace tessalum {

// The display adapter as the video detection classifies it, numbered 1-11 in that order.
enum class VideoKind : uint8_t {
  kUnknown = 0,  // not detected yet
  kMonochrome = 1,
  kHercules = 2,
  kCga = 3,
  kEgaMonochrome = 4,
  kEgaColour = 5,
  kVgaMonochrome = 6,
  kVgaColour = 7,
  kMcgaMonochrome = 8,
  kOtherCombination = 9,
  kEgaColourHighSwitches = 10,
  kVgaMonochromeOnColourPort = 11,
};

struct VideoState {
  uint16_t screenBase = 0;   // paragraph: 0xB800, or 0xB000 on a monochrome adapter; 0 until detected
  uint16_t retracePort = 0;  // 0x3DA on the CGA kind, else 0
  VideoKind videoKind = VideoKind::kUnknown;
};

struct MouseState {
  uint8_t present = 0;
  uint8_t cellWidth = 0;
  uint8_t cellHeight = 0;
};

// The field the line editor works on, fixed by a fresh start and reused by resumed calls.
struct LineEditorState {
  int16_t length = 0;  // 0 while no field is defined: before the first fresh start, after an empty one
  int16_t row = 0;
  int16_t firstColumn = 0;
  int16_t lastColumn = 0;
  uint8_t page = 0;
  uint32_t pageStart = 0;  // byte offset of the page in screen memory
  uint8_t stride = 160;
  uint8_t callerCursorStart = 0;
  uint8_t callerCursorEnd = 0;
  bool insertMode = false;
  bool upperCase = false;
  uint8_t editAttribute = 0;
  int16_t cursorRow = 0;  // where the cursor was when editing last ended
  int16_t cursorColumn = 0;
};

struct Console {
  explicit Console(Pc& machine) : pc(machine) {}
  Pc& pc;
  VideoState video;
  MouseState mouse;
  LineEditorState lineEditor;
  uint8_t textAttribute = 0x07;  // colours of console text output
};

}  // namespace tessalum
