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

  // Whether the screen the backend shows may differ from the last one it took: screen or BIOS data
  // area memory was written, or the pointer moved, appeared or vanished, since the previous call.
  bool TakeScreenChange();

 private:
  // Hands input to the keyboard and mouse; when the program did nothing but poll since its previous
  // poll, blocks until input comes (or, if it read the clock meanwhile, until the next tick).
  // A mouse query after work done since the previous mouse query (a window opened by what that
  // query answered, and closed) never blocks: the program sees the mouse as it is now, a button
  // still held included, before waiting. ReadKey always blocks until a key comes.
  void ServeInput(bool workSinceMouseQuery = false);

  // Everything by which a program's state can move on between two polls: memory writes, DOS
  // calls, sleeps and bells, and every change of the mouse state a query returned.
  uint64_t Activity() const;
  uint64_t lastActivity_ = 0;
  uint64_t lastClockReads_ = 0;
  uint64_t timedCalls_ = 0;
  // Keyboard polls since the last mouse query: the main loop makes one between its mouse polls, a
  // window that reads only the keyboard makes more.
  int keyPollsSinceMouseQuery_ = 0;
  // Activity as the last mouse query left it.
  uint64_t activityAtMouseQuery_ = 0;
  // What the screen looked like at the last TakeScreenChange.
  uint64_t shownWrites_ = UINT64_MAX;
  int shownPointer_ = -1;
};

}  // namespace tessalum
