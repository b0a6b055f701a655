// The look-alike table: every entry stands for a character code page 437 cannot show, by one it can,
// once; a character the table lacks has no look-alike.
#include "cli/look_alikes.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/pc/code_page_437.h"

namespace tessalum::test {
namespace {

TEST(LookAlikesTest, EachStandsForAnUnshowableCharacterByAShowableOne) {
  std::set<char32_t> seen;
  for (const LookAlike& entry : LookAlikes()) {
    EXPECT_FALSE(UnicodeToCp437(entry.character).has_value()) << std::hex << static_cast<unsigned>(entry.character);
    EXPECT_TRUE(UnicodeToCp437(entry.shownAs).has_value()) << std::hex << static_cast<unsigned>(entry.shownAs);
    EXPECT_TRUE(seen.insert(entry.character).second) << "listed once: " << std::hex << static_cast<unsigned>(entry.character);
  }
  EXPECT_EQ(LookAlikeCode(U'╭'), 0xDA) << "┌";
  EXPECT_EQ(LookAlikeCode(U'▪'), 0xFE) << "■";
  EXPECT_EQ(LookAlikeCode(U'´'), '\'');
  EXPECT_FALSE(LookAlikeCode(U'☃').has_value());
  EXPECT_FALSE(LookAlikeCode(U'▘').has_value()) << "a quadrant has no look-alike";
}

}  // namespace
}  // namespace tessalum::test
