// Turns the bytes a terminal sends into BIOS keys and mouse reports. A pure function of bytes and
// elapsed time: no terminal, no I/O, so it is tested by feeding it bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keyboard_bios.h"
#include "platform/mouse_driver.h"

namespace tessalum {

struct InputEvent {
  enum Kind { kKey, kMouse } kind;
  BiosKey key{};
  MouseReport mouse{};
};

// A key sequence the terminal's terminfo entry names (key_up, key_f1, ...), seeding the table.
struct KeySequence {
  std::string bytes;
  BiosKey key;
};

class InputDecoder {
 public:
  explicit InputDecoder(std::vector<KeySequence> fromTerminfo = {});

  // Feeds bytes that arrived at nowNanos; returns the events they complete, in order.
  std::vector<InputEvent> Feed(std::string_view bytes, uint64_t nowNanos);
  // Called when no bytes arrived; completes a pending lone Esc once it is old enough.
  std::vector<InputEvent> Tick(uint64_t nowNanos);
  // Whether bytes wait for more (an Esc or an unfinished sequence), so the caller polls again soon.
  bool Pending() const;
};

}  // namespace tessalum
