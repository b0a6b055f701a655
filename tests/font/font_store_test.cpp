// The font store's question "is anything stored?": only a flag of -1 counts, wherever it stands;
// every character has an image and a flag of its own, and an index outside the set reaches none of
// them.
#include "font/font_store.h"

#include <gtest/gtest.h>

#include <string>

namespace tessalum {
namespace {

struct AnyCase {
  const char* name;
  int index;  // the one slot given a flag, 0 for none
  int16_t flag;
  bool anySaved;
};

class AnyCharacterSavedTest : public ::testing::TestWithParam<AnyCase> {};

TEST_P(AnyCharacterSavedTest, TrueOnlyForAStoredSlot) {
  const AnyCase& c = GetParam();
  FontStore store;
  if (c.index != 0) store.Flag(c.index) = c.flag;
  EXPECT_EQ(AnyCharacterSaved(store), c.anySaved);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, AnyCharacterSavedTest,
    testing::Values(AnyCase{"Empty", 0, 0, false}, AnyCase{"FirstSlot", 1, -1, true},
                    AnyCase{"LastSlot", 78, -1, true}, AnyCase{"OtherValuesAreEmpty", 40, 1, false},
                    AnyCase{"MinusTwoIsEmpty", 40, -2, false}),
    [](const testing::TestParamInfo<AnyCase>& info) { return info.param.name; });

TEST(FontStoreTest, EveryCharacterKeepsItsOwnImageAndFlag) {
  // Each of the 78 images filled with its own index and every third character marked as stored:
  // afterwards each image holds only its own cells and each flag answers only for its character.
  FontStore store;
  for (int index = 1; index <= 78; ++index) {
    for (uint16_t& cell : store.Image(index)) cell = static_cast<uint16_t>(index * 0x101);
    if (index % 3 == 0) store.Flag(index) = -1;
  }
  for (int index = 1; index <= 78; ++index) {
    SCOPED_TRACE("character " + std::to_string(index));
    ASSERT_EQ(store.Image(index).size(), 224u);
    for (uint16_t cell : store.Image(index)) ASSERT_EQ(cell, index * 0x101);
    EXPECT_EQ(store.Stored(index), index % 3 == 0);
  }
}

TEST(FontStoreTest, AnIndexOutsideTheSetReachesNothingOfTheFont) {
  FontStore store;
  for (int index : {0, -1, 79, 32767}) {
    store.Flag(index) = -1;
    for (uint16_t& cell : store.Image(index)) cell = 0xFFFF;
    EXPECT_FALSE(store.Stored(index));
  }
  EXPECT_FALSE(AnyCharacterSaved(store));
  for (uint16_t cell : store.images) ASSERT_EQ(cell, 0);
}

}  // namespace
}  // namespace tessalum
