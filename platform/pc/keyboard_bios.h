// The BIOS keyboard: the type-ahead buffer in the BIOS data area (head and tail words at 0x41A and
// 0x41C, 16 slots at 0x41E, so 15 keys) and the keys the terminal has delivered that did not fit yet.
// Keys move from the overflow into the buffer as slots free, so no key is lost or doubled; a program
// that empties the buffer through its head and tail words discards only what is in the buffer, and
// Flush empties both. Head or tail words a program set to something that is not a slot
// of the buffer count as an empty buffer and are put back on its first slot.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "platform/pc/memory_map.h"

namespace tessalum {

struct BiosKey {
  uint8_t character;  // 0 for an extended key
  uint8_t scan;
  bool operator==(const BiosKey&) const = default;
};

class KeyboardBios {
 public:
  // Sets up an empty buffer: head and tail on the first slot, the buffer bounds at 0x480 and 0x482.
  explicit KeyboardBios(MemoryMap& memory);

  // The keyboard interrupt: a key arrives from the terminal.
  void Push(BiosKey key);

  // Interrupt 0x16 function 1: the key at the head, if any, without removing it.
  std::optional<BiosKey> Peek();
  // Interrupt 0x16 function 0 without the wait: removes and returns the key at the head.
  std::optional<BiosKey> Take();

  // Empties the type-ahead buffer (head and tail on its first slot) and drops the keys waiting
  // behind it: keys that came in a burst too large for the buffer were typed ahead as well.
  void Flush();

  // Keys waiting in the buffer and behind it.
  std::size_t Pending() const;

 private:
  struct Pointers {
    uint16_t head;
    uint16_t tail;
  };
  Pointers ValidPointers();
  void Refill();
  bool StoreInBuffer(BiosKey key);

  MemoryMap& memory_;
  std::deque<BiosKey> overflow_;
};

}  // namespace tessalum
