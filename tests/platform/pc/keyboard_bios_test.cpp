// The BIOS keyboard ring: order across the wrap and the overflow, pointers a program spoiled, and
// dropping the overflow.
#include "platform/pc/keyboard_bios.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/rig.h"

namespace tessalum {
namespace {

// Pushes and takes keys through the BIOS keyboard while checking or overwriting the head and tail
// words that programs can reach in memory. The ring spans offsets 0x1E up to but not including
// 0x3E: 16 two-byte slots, of which 15 can be filled, since equal pointers mean empty. Further
// keys wait behind it and must come out in the order they were pushed.
std::string TakeAll(KeyboardBios& keyboard) {
  std::string keys;
  while (std::optional<BiosKey> key = keyboard.Take()) keys += static_cast<char>(key->character);
  return keys;
}

TEST(KeyboardBios, StartsEmptyWithItsBoundsSet) {
  test::Rig rig;
  EXPECT_EQ(rig.pc.memory.PeekWord(bda::kKeyboardHead), 0x1E);
  EXPECT_EQ(rig.pc.memory.PeekWord(bda::kKeyboardTail), 0x1E);
  EXPECT_EQ(rig.pc.memory.PeekWord(bda::kBufferStart), 0x1E);
  EXPECT_EQ(rig.pc.memory.PeekWord(bda::kBufferEnd), 0x3E);
  EXPECT_FALSE(rig.pc.keyboard.Peek().has_value());
}

TEST(KeyboardBios, OrderKeptAcrossTheWrapAndTheOverflow) {
  test::Rig rig;
  KeyboardBios& keyboard = rig.pc.keyboard;
  // Ten keys of two bytes move both pointers from 0x1E to 0x32, leaving six slots before the end,
  // so the letters below wrap after "f".
  for (char c : std::string("0123456789")) keyboard.Push({static_cast<uint8_t>(c), 0});
  EXPECT_EQ(TakeAll(keyboard), "0123456789");
  const std::string many = "abcdefghijklmnopqrstuvwxyz";
  for (std::size_t i = 0; i < many.size(); ++i) {
    keyboard.Push({static_cast<uint8_t>(many[i]), 0});
    if (i == 5) {
      EXPECT_EQ(keyboard.Take()->character, 'a');  // a read while keys still arrive
    }
  }
  // 26 pushed less one taken leaves 25, more than the ring can hold, so the count includes the
  // waiting keys.
  EXPECT_EQ(keyboard.Pending(), many.size() - 1);
  EXPECT_EQ(keyboard.Peek()->character, 'b');
  EXPECT_EQ(TakeAll(keyboard), many.substr(1));
  EXPECT_EQ(keyboard.Pending(), 0u);
}

TEST(KeyboardBios, SpoiledPointersCountAsEmpty) {
  struct Case {
    uint16_t head, tail;
  };
  // The pairs cover odd offsets, offsets below the start, the end offset 0x3E, which is already
  // outside, and offsets beyond it.
  const Case cases[] = {{0x1F, 0x1E}, {0x1E, 0x21}, {0x00, 0x00}, {0x1E, 0x3E}, {0x40, 0x20}, {0x20, 0xFFFF}};
  for (const Case& c : cases) {
    test::Rig rig;
    rig.pc.keyboard.Push({'x', 45});
    rig.pc.memory.PokeWord(bda::kKeyboardHead, c.head);
    rig.pc.memory.PokeWord(bda::kKeyboardTail, c.tail);
    EXPECT_FALSE(rig.pc.keyboard.Take().has_value()) << c.head << " " << c.tail;
    rig.pc.keyboard.Push({'y', 21});
    // The push has to bring the pointers back into range, and the "x" stored before they were
    // spoiled must not reappear.
    EXPECT_EQ(TakeAll(rig.pc.keyboard), "y") << c.head << " " << c.tail;
  }
}

TEST(KeyboardBios, FlushDropsTheBufferAndWhatWaitsBehindIt) {
  test::Rig rig;
  // Twenty keys fill the ring and leave five waiting, so the flush has both to drop.
  for (int i = 0; i < 20; ++i) rig.pc.keyboard.Push({static_cast<uint8_t>('a' + i), 0});
  rig.pc.keyboard.Take();  // the head no longer on the first slot
  rig.pc.keyboard.Flush();
  EXPECT_EQ(rig.pc.keyboard.Pending(), 0u);
  EXPECT_EQ(rig.pc.memory.PeekWord(bda::kKeyboardHead), rig.pc.memory.PeekWord(bda::kKeyboardTail));
  rig.pc.keyboard.Push({'y', 21});
  EXPECT_EQ(TakeAll(rig.pc.keyboard), "y");
}

}  // namespace
}  // namespace tessalum
