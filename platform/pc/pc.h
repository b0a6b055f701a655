// The stand-in PC the program runs on: memory (BIOS data area and screen segment), the video BIOS and
// adapter ports, the keyboard BIOS, the mouse driver, the clock tick and DOS, over a Host backend.
// The Pc owns no program state; the console and DOS layers reach the machine only through it.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/pc/adapter_profile.h"
#include "platform/pc/bios_clock.h"
#include "platform/dos/dos_kernel.h"
#include "platform/pc/host.h"
#include "platform/pc/keyboard_bios.h"
#include "platform/pc/memory_map.h"
#include "platform/pc/mouse_driver.h"
#include "platform/pc/video_bios.h"

namespace tessalum {

class Pc {
 public:
  Pc(Host& host, AdapterProfile adapter, bool mousePresent);
  Pc(const Pc&) = delete;
  Pc& operator=(const Pc&) = delete;

  Host& host;
  MemoryMap memory;
  VideoBios video;
  KeyboardBios keyboard;
  MouseDriver mouse;
  BiosClock clock;
  DosKernel dos;

  // Interrupt 0x16 function 1: the waiting key, if any, left in the buffer. Serves input first.
  std::optional<BiosKey> KeyWaiting();
  // Interrupt 0x16 function 0: waits for a key and removes it.
  BiosKey ReadKey();
  // Interrupt 0x33 function 3. Serves input first.
  MouseReport MouseQuery();
  // Lets the given time pass with the screen shown and keys still arriving.
  void Sleep(uint64_t nanos);
  void Bell();
  // Shows the screen and takes input without waiting (for the backends' benefit after drawing).
  void Refresh();

 private:
  // Hands input to the keyboard and mouse; waits briefly when the program did nothing but poll.
  void ServeInput();
  uint64_t lastActivity_ = 0;
};

}  // namespace tessalum
