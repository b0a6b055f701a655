// The type-ahead ring of the BIOS data area and its overflow.
#include "platform/keyboard_bios.h"

namespace tessalum {

namespace {
// Keys sit as two bytes, character then scan code, in a ring inside the emulated memory, and a
// deque takes those that find the ring full. Push, Peek and Take first refill the ring from the
// deque, which keeps keys in order of arrival. Head and tail are reread from memory because the
// running program can move them.
constexpr uint16_t kFirstSlot = 0x1E;
constexpr uint16_t kPastLastSlot = 0x3E;

uint16_t NextSlot(uint16_t slot) {
  slot = static_cast<uint16_t>(slot + 2);
  return slot >= kPastLastSlot ? kFirstSlot : slot;
}

bool ValidSlot(uint16_t slot) { return slot >= kFirstSlot && slot < kPastLastSlot && slot % 2 == 0; }
}  // namespace

bool KeyboardBios::StoreInBuffer(BiosKey key) {
  uint16_t head = memory_.PeekWord(bda::kKeyboardHead);
  uint16_t tail = memory_.PeekWord(bda::kKeyboardTail);
  if (!ValidSlot(head) || !ValidSlot(tail)) {  // repair pointers a program set to nonsense
    head = tail = kFirstSlot;
    // The tail needs no write here: with both on the first slot the ring cannot be full, so the
    // store below succeeds and writes it.
    memory_.PokeWord(bda::kKeyboardHead, head);
  }
  const uint16_t next = NextSlot(tail);
  // One slot stays free, since equal pointers mean empty: head 0x1E and tail 0x3C make next wrap
  // to 0x1E, and the key is refused.
  if (next == head) return false;
  memory_.Poke(0x400u + tail, key.character);
  memory_.Poke(0x400u + tail + 1, key.scan);
  memory_.PokeWord(bda::kKeyboardTail, next);
  return true;
}

void KeyboardBios::Refill() {
  while (!overflow_.empty() && StoreInBuffer(overflow_.front())) overflow_.pop_front();
}

void KeyboardBios::Push(BiosKey key) {
  Refill();
  if (!overflow_.empty() || !StoreInBuffer(key)) overflow_.push_back(key);
}

std::optional<BiosKey> KeyboardBios::Peek() {
  Refill();
  const uint16_t head = memory_.PeekWord(bda::kKeyboardHead);
  const uint16_t tail = memory_.PeekWord(bda::kKeyboardTail);
  if (head == tail || !ValidSlot(head)) return std::nullopt;
  return BiosKey{memory_.Peek(0x400u + head), memory_.Peek(0x400u + head + 1)};
}

std::optional<BiosKey> KeyboardBios::Take() {
  std::optional<BiosKey> key = Peek();
  if (key) memory_.PokeWord(bda::kKeyboardHead, NextSlot(memory_.PeekWord(bda::kKeyboardHead)));
  // Taking a key frees a slot, so the oldest waiting key can move in at once.
  Refill();
  return key;
}

std::size_t KeyboardBios::Pending() const {
  const uint16_t head = memory_.PeekWord(bda::kKeyboardHead);
  const uint16_t tail = memory_.PeekWord(bda::kKeyboardTail);
  std::size_t inBuffer = 0;
  if (ValidSlot(head) && ValidSlot(tail))
    inBuffer = ((tail + (kPastLastSlot - kFirstSlot) - head) % (kPastLastSlot - kFirstSlot)) / 2;
  return inBuffer + overflow_.size();
}

}  // namespace tessalum
