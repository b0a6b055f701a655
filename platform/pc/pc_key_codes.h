// The keys of the PC keyboard as the BIOS reports them: (character code, scan code) for the bytes a
// terminal sends for ordinary keys, for Alt with a character key, and for the named keys (arrows,
// editing keys, function keys) with Shift, Alt or Ctrl held. Ctrl wins over Alt, Alt over Shift.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/pc/keyboard_bios.h"

namespace tessalum {

enum class NamedKey : uint8_t {
  kUp,
  kDown,
  kLeft,
  kRight,
  kHome,
  kEnd,
  kInsert,
  kDelete,
  kPageUp,
  kPageDown,
  kF1,
  kF2,
  kF3,
  kF4,
  kF5,
  kF6,
  kF7,
  kF8,
  kF9,
  kF10,
  kF11,
  kF12,
};

struct KeyModifiers {
  bool shift = false;
  bool alt = false;
  bool ctrl = false;
  // From the modifier parameter of a terminal sequence: 1 + (1 Shift, 2 Alt, 4 Ctrl).
  static KeyModifiers FromParameter(int parameter);
};

// An extended key: character code 0 and the scan code of the key with its modifiers.
BiosKey NamedKeyCode(NamedKey key, KeyModifiers modifiers = {});
// The key a terminal byte 0-127 stands for: printable ASCII, Enter (CR), Tab, Backspace (BS or DEL),
// Esc, and Ctrl with a letter or symbol (codes 1-31, LF being Ctrl+J; NUL is Ctrl+2, extended scan
// code 3).
BiosKey ByteKey(uint8_t byte);
// Alt with the key that types this byte: letters (either case), digits, - = [ ] ; ' ` \ , . /,
// Backspace, Enter and Tab. None for others.
std::optional<BiosKey> AltByteKey(uint8_t byte);

}  // namespace tessalum
