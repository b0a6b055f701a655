// Keyboard services: the key string of a read that does not wait, the key number of WaitKey (which
// loses keys typed before it), WaitKeyChar, and emptying the type-ahead buffer.
#include "console/keyboard.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/rig.h"

namespace tessalum {
namespace {

TEST(ReadKeyNoWait, KeyForms) {
  struct Case {
    BiosKey key;
    std::string expected;
  };
  const Case cases[] = {
      {{0, 72}, std::string{'\0', '\x48'}},   // Up
      {{0, 45}, std::string{'\0', '\x2D'}},   // Alt-X
      {{0, 115}, std::string{'\0', '\x73'}},  // Ctrl-Left
      {{'a', 30}, "a"},
      {{27, 1}, "\x1B"},
      {{13, 28}, "\r"},
      {{0xC9, 0}, "\xC9"},
  };
  for (const Case& c : cases) {
    test::Rig rig;
    rig.host.Key(c.key.character, c.key.scan);
    EXPECT_EQ(ReadKeyNoWait(rig.console), c.expected) << int(c.key.character) << "," << int(c.key.scan);
    EXPECT_EQ(ReadKeyNoWait(rig.console), "");  // removed, and no wait when none is there
  }
}

TEST(ReadKeyNoWait, KeysComeInTheOrderTyped) {
  test::Rig rig;
  for (int i = 0; i < 20; ++i) rig.pc.keyboard.Push({static_cast<uint8_t>('a' + i), 0});
  std::string read;
  for (std::string key; !(key = ReadKeyNoWait(rig.console)).empty();) read += key;
  EXPECT_EQ(read, "abcdefghijklmnopqrst");
}

TEST(WaitKey, LosesKeysTypedBeforeAndReturnsTheNextOne) {
  struct Case {
    BiosKey key;
    int16_t expected;
  };
  const Case cases[] = {{{0, 61}, -61}, {{13, 28}, 13}, {{27, 1}, 27}, {{'z', 44}, 'z'}, {{255, 0}, 255}, {{0, 83}, -83}};
  for (const Case& c : cases) {
    test::Rig rig;
    rig.pc.keyboard.Push({'x', 45});
    rig.pc.keyboard.Push({0, 72});
    rig.host.Idle(3).Key(c.key.character, c.key.scan);
    EXPECT_EQ(WaitKey(rig.console), c.expected);
    EXPECT_EQ(rig.pc.keyboard.Pending(), 0u);
  }
}

TEST(WaitKeyChar, ReturnsOneCharacterAndEchoesNothing) {
  test::Rig rig;
  rig.host.Key('q', 16).ExtendedKey(59).Key('r', 19);
  const std::string before(rig.pc.memory.Screen().begin(), rig.pc.memory.Screen().end());
  EXPECT_EQ(WaitKeyChar(rig.console), "q");
  EXPECT_EQ(WaitKeyChar(rig.console), std::string(1, '\0'));  // F1: its scan code is not kept
  EXPECT_EQ(WaitKeyChar(rig.console), "r");
  EXPECT_EQ(std::string(rig.pc.memory.Screen().begin(), rig.pc.memory.Screen().end()), before);
}

TEST(FlushKeyboard, DiscardsEveryKeyTypedAhead) {
  test::Rig rig;
  for (int i = 0; i < 20; ++i) rig.pc.keyboard.Push({static_cast<uint8_t>('a' + i), 0});
  rig.pc.keyboard.Take();
  FlushKeyboard(rig.console);
  EXPECT_EQ(rig.pc.memory.PeekWord(0x41A), 0x1E);
  EXPECT_EQ(rig.pc.memory.PeekWord(0x41C), 0x1E);
  EXPECT_EQ(ReadKeyNoWait(rig.console), "");
  // Keys typed afterwards arrive as usual.
  rig.host.Key('k', 37);
  EXPECT_EQ(ReadKeyNoWait(rig.console), "k");
}

}  // namespace
}  // namespace tessalum
