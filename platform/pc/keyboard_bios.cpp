// The type-ahead ring of the BIOS data area and its overflow.
#include "platform/pc/keyboard_bios.h"

namespace tessalum {

namespace {
// Passes keys from Push to Take through a ring in BIOS memory, with a deque behind it for the
// surplus. StoreInBuffer, Peek and Take get head and tail through ValidPointers, which repairs
// them in memory first, while Pending is const and only counts. Refill runs before a key is added
// or looked at and again after one is taken, so the deque holds keys only while the ring is full
// or has just been changed by the program.
constexpr uint16_t kFirstSlot = bda::kKeyboardFirstSlot;
constexpr uint16_t kPastLastSlot = bda::kKeyboardPastLastSlot;
constexpr uint16_t kRingBytes = kPastLastSlot - kFirstSlot;

uint16_t NextSlot(uint16_t slot) {
  slot = static_cast<uint16_t>(slot + 2);
  return slot >= kPastLastSlot ? kFirstSlot : slot;
}

bool ValidSlot(uint16_t slot) { return slot >= kFirstSlot && slot < kPastLastSlot && slot % 2 == 0; }
}  // namespace

KeyboardBios::KeyboardBios(MemoryMap& memory) : memory_(memory) {
  memory_.PokeWord(bda::kKeyboardHead, kFirstSlot);
  memory_.PokeWord(bda::kKeyboardTail, kFirstSlot);
  memory_.PokeWord(bda::kBufferStart, kFirstSlot);
  memory_.PokeWord(bda::kBufferEnd, kPastLastSlot);
}

KeyboardBios::Pointers KeyboardBios::ValidPointers() {
  Pointers p{memory_.PeekWord(bda::kKeyboardHead), memory_.PeekWord(bda::kKeyboardTail)};
  if (!ValidSlot(p.head) || !ValidSlot(p.tail)) {
    // One bad pointer resets both, because the distance between them no longer says which slots
    // hold keys.
    p = {kFirstSlot, kFirstSlot};
    memory_.PokeWord(bda::kKeyboardHead, p.head);
    memory_.PokeWord(bda::kKeyboardTail, p.tail);
  }
  return p;
}

bool KeyboardBios::StoreInBuffer(BiosKey key) {
  const Pointers p = ValidPointers();
  const uint16_t next = NextSlot(p.tail);
  if (next == p.head) return false;
  memory_.Poke(0x400u + p.tail, key.character);
  memory_.Poke(0x400u + p.tail + 1, key.scan);
  // The tail moves only after both bytes are in place, so it never takes in a slot that is not yet
  // filled.
  memory_.PokeWord(bda::kKeyboardTail, next);
  return true;
}

void KeyboardBios::Refill() {
  while (!overflow_.empty() && StoreInBuffer(overflow_.front())) overflow_.pop_front();
}

void KeyboardBios::Push(BiosKey key) {
  Refill();
  // Keys still waiting after the refill are older than this one, so it must queue behind them.
  if (!overflow_.empty() || !StoreInBuffer(key)) overflow_.push_back(key);
}

std::optional<BiosKey> KeyboardBios::Peek() {
  Refill();
  const Pointers p = ValidPointers();
  if (p.head == p.tail) return std::nullopt;
  return BiosKey{memory_.Peek(0x400u + p.head), memory_.Peek(0x400u + p.head + 1)};
}

void KeyboardBios::Flush() {
  // Nothing runs between these writes, so no key can be stored half-way.
  memory_.PokeWord(bda::kKeyboardHead, kFirstSlot);
  memory_.PokeWord(bda::kKeyboardTail, kFirstSlot);
  overflow_.clear();
}

std::optional<BiosKey> KeyboardBios::Take() {
  std::optional<BiosKey> key = Peek();
  if (key) memory_.PokeWord(bda::kKeyboardHead, NextSlot(ValidPointers().head));
  Refill();
  return key;
}

std::size_t KeyboardBios::Pending() const {
  const uint16_t head = memory_.PeekWord(bda::kKeyboardHead);
  const uint16_t tail = memory_.PeekWord(bda::kKeyboardTail);
  std::size_t inBuffer = 0;
  // Adding the 32 ring bytes keeps the difference positive after a wrap: head 0x3A and tail 0x20
  // give 6 bytes, or 3 keys.
  if (ValidSlot(head) && ValidSlot(tail)) inBuffer = ((tail + kRingBytes - head) % kRingBytes) / 2;
  return inBuffer + overflow_.size();
}

}  // namespace tessalum
