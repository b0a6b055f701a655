// The stand-in PC: memory bounds and block stores, BIOS data area after a mode set, the keyboard
// ring and the mouse replay of clicks.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/rig.h"

namespace tessalum {
namespace {

TEST(MemoryMap, WritesOutsideMappedMemoryAreDropped) {
  test::Rig rig;
  const uint64_t before = rig.pc.memory.WriteCount();
  rig.pc.memory.Poke(kColourScreenStart + kScreenMemorySize, 0x41);
  rig.pc.memory.Poke(0x0A0000, 0x41);
  // The word straddles the end: its low byte 0x42 goes into the last screen byte and the high byte
  // 0x41 falls outside. That makes one counted write out of the four bytes attempted.
  rig.pc.memory.PokeWord(kColourScreenStart + kScreenMemorySize - 1, 0x4142);
  // Reading an unmapped address gives 0xFF.
  EXPECT_EQ(rig.pc.memory.Peek(kColourScreenStart + kScreenMemorySize), 0xFF);
  EXPECT_EQ(rig.pc.memory.Peek(kColourScreenStart + kScreenMemorySize - 1), 0x42);
  EXPECT_EQ(rig.pc.memory.WriteCount(), before + 1);
}

TEST(MemoryMap, PokeBytesStoresAndCountsAsPokesInTurn) {
  struct Case {
    const char* name;
    uint32_t address;
    std::size_t count;
  };
  // The straddling cases split a block between mapped and unmapped bytes: 7 in and 13 out at the
  // end of screen memory, 5 and 4 or more on either side elsewhere.
  const Case cases[] = {
      {"inside screen memory", kColourScreenStart + 100, 300},
      {"all of screen memory", kColourScreenStart, kScreenMemorySize},
      {"over the end of screen memory", kColourScreenStart + kScreenMemorySize - 7, 20},
      {"from below screen memory into it", kColourScreenStart - 5, 12},
      {"over the end of low memory", kLowMemorySize - 4, 9},
      {"unmapped", 0x0A0000, 16},
      {"nothing", kColourScreenStart + 10, 0},
  };
  std::vector<uint8_t> bytes(kScreenMemorySize);
  // The step of 7 runs through all 256 byte values before repeating, so a block stored one byte
  // off would not match.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::Rig bulk, single;
    bulk.pc.memory.PokeBytes(c.address, bytes.data(), c.count);
    for (std::size_t i = 0; i < c.count; ++i) single.pc.memory.Poke(c.address + static_cast<uint32_t>(i), bytes[i]);
    EXPECT_EQ(bulk.pc.memory.WriteCount(), single.pc.memory.WriteCount());
    EXPECT_TRUE(bulk.pc.memory.Screen() == single.pc.memory.Screen());
    for (uint32_t address = 0; address < kLowMemorySize; ++address)
      ASSERT_EQ(bulk.pc.memory.Peek(address), single.pc.memory.Peek(address)) << address;
  }
}

TEST(VideoBios, ColourModeAnswers) {
  test::Rig rig;
  EXPECT_EQ(rig.pc.memory.PeekWord(bda::kColumns), 80);
  // 80 columns by 25 rows at two bytes a cell take 4000 bytes; the page length reported is 4096.
  EXPECT_EQ(rig.pc.memory.PeekWord(bda::kRegenLength), 4096);
  EXPECT_EQ(rig.pc.memory.PeekWord(bda::kCrtPort), 0x3D4);
  EXPECT_EQ(rig.pc.video.GetMode().columns, 80);
  EXPECT_EQ(rig.pc.video.DisplayCombination().al, 0x1A);
  test::Rig mono(AdapterProfile::Monochrome());
  // Peek reads one byte, so this is the low half of the monochrome port 0x3B4.
  EXPECT_EQ(mono.pc.memory.Peek(bda::kCrtPort), 0xB4);
  EXPECT_EQ(mono.pc.memory.ScreenStart(), kMonoScreenStart);
}

TEST(KeyboardBios, FifteenKeysInTheRingAndTheRestBehindIt) {
  test::Rig rig;
  for (uint8_t i = 0; i < 20; ++i) rig.pc.keyboard.Push({static_cast<uint8_t>('a' + i), 0});
  EXPECT_EQ(rig.pc.keyboard.Pending(), 20u);
  // Emptying the ring through its head and tail words drops the 15 keys in it only.
  rig.pc.memory.PokeWord(bda::kKeyboardHead, 0x1E);
  rig.pc.memory.PokeWord(bda::kKeyboardTail, 0x1E);
  // Keys 15 to 19, "p" to "t", were waiting outside the ring and survive a program resetting its
  // pointers.
  for (uint8_t i = 15; i < 20; ++i) EXPECT_EQ(rig.pc.keyboard.Take()->character, 'a' + i);
  EXPECT_FALSE(rig.pc.keyboard.Take().has_value());
}

TEST(MouseDriver, ClickBetweenPollsIsSeenDownThenUp) {
  test::Rig rig;
  rig.pc.mouse.Reset();
  rig.pc.mouse.Report({80, 40, 0});
  rig.pc.mouse.Report({88, 40, 1});
  rig.pc.mouse.Report({88, 40, 0});
  // The press and release both arrived before this poll; each query hands out one of them, and the
  // third repeats the last state.
  EXPECT_EQ(rig.pc.mouse.Query().buttons, 1);
  EXPECT_EQ(rig.pc.mouse.Query().buttons, 0);
  EXPECT_EQ(rig.pc.mouse.Query().x, 88);
}

}  // namespace
}  // namespace tessalum
