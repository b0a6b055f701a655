// The list picker over the font-file list's layout (five rows, two columns of 12, a gap of one, from
// row 16, column 44): the page drawn column by column, every arrow rule with the page scrolling by
// one column, Enter and Esc ending the choice, and every other key ignored.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/keyboard.h"
#include "console/list_picker.h"
#include "platform/headless/headless_host.h"
#include "tests/support/rig.h"

namespace tessalum::test {
namespace {

constexpr ListPickerLayout kLayout{5, 2, 1, 16, 44};
constexpr uint8_t kNormal = 0x70;
constexpr uint8_t kChosen = 0x07;

// "A.LCF", "B.LCF", ... padded to 12 characters.
std::vector<std::string> Names(int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) {
    std::string name = std::string(1, static_cast<char>('A' + i)) + ".LCF";
    name.resize(12, ' ');
    names.push_back(name);
  }
  return names;
}

// A key of the script: a scan code for the arrows and function keys, else a character.
struct Key {
  uint8_t character;
  uint8_t scan;
};
constexpr Key kDown{0, scan::kDown}, kUp{0, scan::kUp}, kLeft{0, scan::kLeft}, kRight{0, scan::kRight};
constexpr Key kEnter{13, 0}, kEsc{27, 0};

std::vector<Key> Repeat(Key key, int times) { return std::vector<Key>(static_cast<std::size_t>(times), key); }
std::vector<Key> Then(std::vector<Key> keys, const std::vector<Key>& more) {
  keys.insert(keys.end(), more.begin(), more.end());
  return keys;
}

class ListPickerTest : public ::testing::Test {
 protected:
  void Script(const std::vector<Key>& keys) {
    for (const Key& key : keys) rig.host.Key(key.character, key.scan);
  }
  // Runs the picker over count names; gives the chosen number and whether Enter ended the choice.
  ListChoice Pick(int count, const std::vector<Key>& keys) {
    names = Names(count);
    Script(keys);
    const ListChoice choice = ListPicker(rig.console, names, 1, kNormal, kChosen, kLayout);
    EXPECT_EQ(rig.host.ScriptLeft(), 0u);
    return choice;
  }
  // Runs the picker over count names until the keys are spent, and leaves its page on the screen.
  void ShowAfter(int count, const std::vector<Key>& keys) {
    names = Names(count);
    Script(keys);
    rig.host.patience = 100;
    EXPECT_THROW(ListPicker(rig.console, names, 1, kNormal, kChosen, kLayout), ScriptExhausted);
  }
  // The page slot (0-9) shows item (0 for a blank slot), in the chosen attribute when chosen.
  void ExpectSlot(int slot, int item, bool chosen) {
    const int row = 16 + slot % 5, column = 44 + slot / 5 * 13;
    SCOPED_TRACE("slot " + std::to_string(slot));
    EXPECT_EQ(rig.Text(row, column, 12), item == 0 ? std::string(12, ' ') : names[static_cast<std::size_t>(item - 1)]);
    for (int c = column; c < column + 12; ++c) EXPECT_EQ(rig.Attr(row, c), chosen ? kChosen : kNormal) << c;
  }

  Rig rig;
  std::vector<std::string> names;
};

TEST_F(ListPickerTest, FirstPageShowsTenItemsColumnByColumn) {
  ShowAfter(11, {});
  for (int slot = 0; slot < 10; ++slot) ExpectSlot(slot, slot + 1, slot == 0);
  EXPECT_EQ(rig.Text(16, 56, 1), " ") << "the gap between the columns is not written";
}

TEST_F(ListPickerTest, DownFromTheTenthItemScrollsOneColumn) {
  for (const std::vector<Key>& keys : {Repeat(kDown, 10), Repeat(kDown, 14)}) {
    SCOPED_TRACE(keys.size());
    ShowAfter(11, keys);
    for (int slot = 0; slot < 5; ++slot) ExpectSlot(slot, slot + 6, false);
    ExpectSlot(5, 11, true);
    for (int slot = 6; slot < 10; ++slot) ExpectSlot(slot, 0, false);
  }
}

TEST_F(ListPickerTest, UpBeforeTheFirstShownScrollsBack) {
  ShowAfter(11, Then(Repeat(kDown, 10), Repeat(kUp, 6)));
  for (int slot = 0; slot < 10; ++slot) ExpectSlot(slot, slot + 1, slot == 4);
}

TEST_F(ListPickerTest, ArrowRules) {
  struct Case {
    const char* label;
    int count;
    std::vector<Key> keys;
    int16_t chosen;
  };
  const std::vector<Case> cases = {
      {"DownFromTen", 11, Repeat(kDown, 10), 11},
      {"LeftFromThree", 11, Then(Repeat(kDown, 2), {kLeft}), 1},
      {"LeftFromEight", 11, Then(Repeat(kDown, 7), {kLeft}), 3},
      {"RightFromThree", 11, Then(Repeat(kDown, 2), {kRight}), 8},
      {"RightFromEightOfNine", 9, Then(Repeat(kDown, 7), {kRight}), 9},
      {"UpOnTheFirst", 11, {kUp}, 1},
      {"DownOnTheLast", 11, Repeat(kDown, 12), 11},
      {"RightFromTheLast", 11, Then(Repeat(kDown, 10), {kRight}), 11},
      {"OneItem", 1, {kDown, kRight, kLeft, kUp}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const ListChoice choice = Pick(c.count, Then(c.keys, {kEnter}));
    EXPECT_EQ(choice.chosen, c.chosen);
    EXPECT_TRUE(choice.entered);
  }
}

TEST_F(ListPickerTest, EscEndsTheChoiceToo) {
  const ListChoice choice = Pick(11, {kDown, kEsc});
  EXPECT_EQ(choice.chosen, 2);
  EXPECT_FALSE(choice.entered);
}

TEST_F(ListPickerTest, OtherKeysAreIgnoredAndTheListStays) {
  const std::vector<Key> others = {{'x', 0}, {' ', 0}, {9, 0}, {0, scan::kF1}, {0, scan::kHome}, {0, scan::kPageDown}, {0, scan::kDelete}};
  ShowAfter(11, Then(Then({kDown}, others), {kDown}));
  for (int slot = 0; slot < 10; ++slot) ExpectSlot(slot, slot + 1, slot == 2);
  const ListChoice choice = Pick(11, Then(Then({kDown}, others), {kDown, kEnter}));
  EXPECT_EQ(choice.chosen, 3);
  EXPECT_TRUE(choice.entered);
}

}  // namespace
}  // namespace tessalum::test
