// Keyboard services over the BIOS keyboard (interrupt 0x16 functions 0 and 1).
#include "console/keyboard.h"

#include <optional>

#include "platform/pc/memory_map.h"

namespace tessalum {

namespace {
constexpr uint16_t kFirstSlot = 0x1E;
}  // namespace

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
  return static_cast<int16_t>(-key.scan);
}

void FlushKeyboard(Console& console) {
  // Nothing runs between these writes, so no key can be stored half-way. Keys that arrived from
  // the terminal in a burst too large for the buffer were typed ahead as well: they go too.
  console.pc.memory.PokeWord(bda::kKeyboardHead, kFirstSlot);
  console.pc.memory.PokeWord(bda::kKeyboardTail, kFirstSlot);
  console.pc.keyboard.DiscardOverflow();
}

}  // namespace tessalum
