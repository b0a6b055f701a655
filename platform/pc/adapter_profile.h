// What the simulated display adapter answers: CRT controller port, status-port behaviour and the
// display-combination and EGA information queries. A colour terminal is a VGA with a colour display,
// a terminal without colours a monochrome adapter; tests build any other adapter.
#pragma once

#include <cstdint>

namespace tessalum {

struct AdapterProfile {
  bool monochromePort = false;     // CRT controller at 0x3B4 (screen at 0xB000) rather than 0x3D4
  bool herculesRetrace = false;    // bit 7 of status port 0x3BA toggles between reads
  bool displayCombination = true;  // video BIOS answers function 0x1A
  uint8_t activeDisplay = 8;       // display-combination code of the active display
  bool egaInfo = true;             // video BIOS answers function 0x12, subfunction 0x10
  bool egaMonochrome = false;      // EGA information: mono mode flag (BH)
  uint8_t egaSwitches = 9;         // EGA information: switch settings (CL)

  static AdapterProfile VgaColour() { return {}; }
  static AdapterProfile Monochrome() {
    AdapterProfile p;
    p.monochromePort = true;
    p.displayCombination = false;
    p.activeDisplay = 0;
    p.egaInfo = false;
    return p;
  }
  static AdapterProfile Hercules() {
    AdapterProfile p = Monochrome();
    p.herculesRetrace = true;
    return p;
  }
  // A colour adapter that answers neither the display-combination nor the EGA query.
  static AdapterProfile Cga() {
    AdapterProfile p;
    p.displayCombination = false;
    p.activeDisplay = 0;
    p.egaInfo = false;
    return p;
  }
  static AdapterProfile EgaColour(uint8_t switches = 9) {
    AdapterProfile p = Cga();
    p.egaInfo = true;
    p.egaSwitches = switches;
    return p;
  }
  static AdapterProfile EgaMonochrome(uint8_t switches = 0x0B) {
    AdapterProfile p = Monochrome();
    p.egaInfo = true;
    p.egaMonochrome = true;
    p.egaSwitches = switches;
    return p;
  }
  // Answers the display-combination query with the given code; no EGA information.
  static AdapterProfile Mcga(uint8_t displayCode) {
    AdapterProfile p = Cga();
    p.displayCombination = true;
    p.activeDisplay = displayCode;
    return p;
  }
};

}  // namespace tessalum
