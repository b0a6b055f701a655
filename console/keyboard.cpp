// Keyboard services over the BIOS keyboard (interrupt 0x16 functions 0 and 1).
#include "console/keyboard.h"

#include <optional>

namespace tessalum {

// Takes keys from the BIOS queue and tells extended keys by their zero character code; the
// functions differ in whether they wait, drop earlier keys or keep the scan code.
std::string ReadKeyNoWait(Console& console) {
  if (!console.pc.KeyWaiting()) return {};
  const BiosKey key = console.pc.ReadKey();
  if (key.character != 0) return std::string(1, static_cast<char>(key.character));
  return std::string{'\0', static_cast<char>(key.scan)};
}

std::string WaitKeyChar(Console& console) {
  return std::string(1, static_cast<char>(console.pc.ReadKey().character));
}

int16_t WaitKey(Console& console) {
  while (console.pc.KeyWaiting()) console.pc.ReadKey();
  const BiosKey key = console.pc.ReadKey();
  if (key.character != 0) return key.character;
  // Up, scan code 72, returns -72, so the sign separates extended keys from character codes.
  return static_cast<int16_t>(-key.scan);
}

void FlushKeyboard(Console& console) { console.pc.keyboard.Flush(); }

}  // namespace tessalum
