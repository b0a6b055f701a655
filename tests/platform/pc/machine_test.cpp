// The stand-in PC: memory bounds, BIOS data area after a mode set, the keyboard ring and the mouse
// replay of clicks.
#include <gtest/gtest.h>

#include "tests/support/rig.h"

namespace tessalum {
namespace {

TEST(MemoryMap, WritesOutsideMappedMemoryAreDropped) {
  test::Rig rig;
  const uint64_t before = rig.pc.memory.WriteCount();
  rig.pc.memory.Poke(kColourScreenStart + kScreenMemorySize, 0x41);
  rig.pc.memory.Poke(0x0A0000, 0x41);
  rig.pc.memory.PokeWord(kColourScreenStart + kScreenMemorySize - 1, 0x4142);
  EXPECT_EQ(rig.pc.memory.Peek(kColourScreenStart + kScreenMemorySize), 0xFF);
  EXPECT_EQ(rig.pc.memory.Peek(kColourScreenStart + kScreenMemorySize - 1), 0x42);
  EXPECT_EQ(rig.pc.memory.WriteCount(), before + 1);
}

TEST(VideoBios, ColourModeAnswers) {
  test::Rig rig;
  EXPECT_EQ(rig.pc.memory.PeekWord(bda::kColumns), 80);
  EXPECT_EQ(rig.pc.memory.PeekWord(bda::kRegenLength), 4096);
  EXPECT_EQ(rig.pc.memory.PeekWord(bda::kCrtPort), 0x3D4);
  EXPECT_EQ(rig.pc.video.GetMode().columns, 80);
  EXPECT_EQ(rig.pc.video.DisplayCombination().al, 0x1A);
  test::Rig mono(AdapterProfile::Monochrome());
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
  for (uint8_t i = 15; i < 20; ++i) EXPECT_EQ(rig.pc.keyboard.Take()->character, 'a' + i);
  EXPECT_FALSE(rig.pc.keyboard.Take().has_value());
}

TEST(MouseDriver, ClickBetweenPollsIsSeenDownThenUp) {
  test::Rig rig;
  rig.pc.mouse.Reset();
  rig.pc.mouse.Report({80, 40, 0});
  rig.pc.mouse.Report({88, 40, 1});
  rig.pc.mouse.Report({88, 40, 0});
  EXPECT_EQ(rig.pc.mouse.Query().buttons, 1);
  EXPECT_EQ(rig.pc.mouse.Query().buttons, 0);
  EXPECT_EQ(rig.pc.mouse.Query().x, 88);
}

}  // namespace
}  // namespace tessalum
