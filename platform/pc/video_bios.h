// The video BIOS (interrupt 0x10) and the display adapter's I/O ports, over MemoryMap.
// The BIOS keeps its state where the real one does, in the BIOS data area: mode, columns, regen
// length, cursor positions per page, cursor shape, active page and CRT controller port. The status
// ports are modelled so that every bit a program waits on changes between reads: no wait can hang.
#pragma once

#include <cstdint>

#include "platform/pc/adapter_profile.h"
#include "platform/pc/memory_map.h"

namespace tessalum {

struct VideoModeInfo {
  uint8_t columns;  // AH of function 0x0F
  uint8_t mode;     // AL
  uint8_t page;     // BH
};

struct CursorInfo {
  uint8_t row;        // 0-based (DH)
  uint8_t column;     // 0-based (DL)
  uint8_t startLine;  // CH; bit 5 set hides the cursor
  uint8_t endLine;    // CL
};

struct DisplayCombinationAnswer {
  uint8_t al;                // 0x1A when supported, else what was passed in (0)
  uint8_t activeDisplay;     // BL
  uint8_t alternateDisplay;  // BH
};

struct EgaInfoAnswer {
  uint8_t monoFlag;     // BH: 0 colour, 1 monochrome
  uint8_t memorySize;   // BL: stays 0x10 when unsupported
  uint8_t featureBits;  // CH
  uint8_t switches;     // CL
};

class VideoBios {
 public:
  VideoBios(MemoryMap& memory, AdapterProfile profile);

  const AdapterProfile& Profile() const { return profile_; }

  void SetMode(uint8_t mode);                                         // 0x00 (mode 3: 80 x 25 colour)
  void SetCursorShape(uint8_t startLine, uint8_t endLine);            // 0x01
  void SetCursorPosition(uint8_t page, uint8_t row, uint8_t column);  // 0x02
  CursorInfo GetCursor(uint8_t page) const;                           // 0x03
  // 0x06: scrolls the rectangle up by lines (0 blanks it), filling with blanks in attribute.
  void ScrollUp(uint8_t lines, uint8_t attribute, uint8_t top, uint8_t left, uint8_t bottom,
                uint8_t right);
  void WriteCharAttr(uint8_t page, uint8_t character, uint8_t attribute, uint16_t count);  // 0x09
  // 0x0B: the border colour. A terminal shows no border, so nothing keeps it.
  void SetBorder(uint8_t /*colour*/) {}
  VideoModeInfo GetMode() const;                        // 0x0F
  DisplayCombinationAnswer DisplayCombination() const;  // 0x1A, AL = 0
  EgaInfoAnswer EgaInfo() const;                        // 0x12, BL = 0x10

  uint8_t In(uint16_t port);

  // Byte offset in the screen segment where the active page starts.
  uint32_t ActivePageOffset() const;

 private:
  MemoryMap& memory_;
  AdapterProfile profile_;
  uint8_t colourStatus_ = 0;
  uint8_t monoStatus_ = 0;
};

}  // namespace tessalum
