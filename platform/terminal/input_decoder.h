// Turns the bytes a terminal sends into BIOS keys and mouse reports. A pure function of bytes and
// elapsed time: no terminal, no I/O, so it is tested by feeding it bytes.
//
// Keys: printable characters (UTF-8, or single Latin-1 bytes, mapped to code page 437), control
// bytes, Alt as an Esc prefix, and the escape sequences of the named keys. The terminal's own
// terminfo strings come first, from a table; every other sequence is read by the CSI and SS3
// grammar, which holds the variants of xterm and its relatives, rxvt, the Linux console and
// tmux/screen, modifier parameters included; a sequence that names no key is dropped whole, never
// typed as characters. Bytes that may begin a longer sequence wait for the rest up to
// kSequenceWaitNanos; then a lone Esc is Esc, Esc with one byte is Alt with it, and an unfinished
// sequence is dropped.
//
// Mouse: SGR reports (ESC [ < b ; x ; y M/m), the older X10 form (ESC [ M b x y) and the urxvt form
// (ESC [ b ; x ; y M), each a report of the pointer's cell in driver units (8 per cell, from 0) and
// the buttons held (bit 0 left, bit 1 right, bit 2 middle), one report per terminal report, in order.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pc/keyboard_bios.h"
#include "platform/pc/mouse_driver.h"

namespace tessalum {

struct InputEvent {
  enum Kind { kKey,
              kMouse } kind;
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
  static constexpr uint64_t kSequenceWaitNanos = 30'000'000;

  // Sequences that do not start with Esc are ignored (single bytes are decoded as they are).
  explicit InputDecoder(std::vector<KeySequence> fromTerminfo = {});

  // Feeds bytes that arrived at nowNanos; returns the events they complete, in order.
  std::vector<InputEvent> Feed(std::string_view bytes, uint64_t nowNanos);
  // Called when no bytes arrived; completes a pending lone Esc once it is old enough.
  std::vector<InputEvent> Tick(uint64_t nowNanos);
  // Whether bytes wait for more (an Esc or an unfinished sequence), so the caller polls again soon.
  bool Pending() const { return !buffer_.empty(); }
  // While Pending(): the time from which Tick completes the waiting bytes.
  uint64_t DeadlineNanos() const { return pendingSince_ + kSequenceWaitNanos; }

 private:
  void Drain(bool timedOut, std::vector<InputEvent>& events);
  // Each decodes the item at the start of s and returns the bytes it used, or 0 when the item is
  // unfinished and may still be completed (never 0 when timedOut).
  std::size_t DecodeOne(std::string_view s, bool timedOut, std::vector<InputEvent>& events);
  std::size_t DecodeEscape(std::string_view s, bool timedOut, std::vector<InputEvent>& events);
  // A table entry that only begins a longer sequence the grammar reads gives way to it, as to a
  // longer entry, whether its bytes arrive whole or in pieces; the entry is taken when they do not.
  std::size_t TakeEntry(std::string_view s, std::size_t length, BiosKey key, bool timedOut,
                        std::vector<InputEvent>& events);
  std::size_t DecodeCsi(std::string_view s, bool timedOut, std::vector<InputEvent>& events);
  // The events of a whole CSI sequence: its parameters (body) and its final byte.
  void CsiEvents(std::string_view body, char final, std::vector<InputEvent>& events);
  std::size_t DecodeSs3(std::string_view s, bool timedOut, std::vector<InputEvent>& events);
  std::size_t DecodeSgrMouse(std::string_view s, bool timedOut, std::vector<InputEvent>& events);
  std::size_t DecodeX10Mouse(std::string_view s, bool timedOut, std::vector<InputEvent>& events);
  std::size_t DecodeText(std::string_view s, bool timedOut, std::vector<InputEvent>& events);
  // Longest table entry that s starts with: its length, or 0; sets wait when s is a proper prefix
  // of an entry, whether or not a shorter entry matches.
  std::size_t MatchTable(std::string_view s, BiosKey& key, bool& wait) const;

  // A mouse report at the 1-based terminal cell: the button with code `code` (0 left, 1 middle,
  // 2 right) pressed, released or held while moving; code 3 no button held; -1 buttons unchanged.
  void MouseEvent(int code, bool release, int column, int row, std::vector<InputEvent>& events);

  std::map<std::string, BiosKey, std::less<>> sequences_;
  std::size_t longestSequence_ = 0;
  std::string buffer_;
  uint64_t pendingSince_ = 0;
  uint16_t buttons_ = 0;
};

}  // namespace tessalum
