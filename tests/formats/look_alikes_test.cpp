// The look-alike table: every entry stands for a character code page 437 cannot show, by one it can,
// once; a character the table lacks has no look-alike.
#include "formats/look_alikes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "platform/text/code_page_437.h"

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

// The manual page lists every look-alike of the table.
TEST(LookAlikesTest, TheManualPageListsThemAll) {
  std::ifstream in(TESSALUM_SOURCE_DIR "/docs/tessalum.1");
  const std::string page{std::istreambuf_iterator<char>(in), {}};
  ASSERT_FALSE(page.empty());
  for (const LookAlike& entry : LookAlikes()) {
    char name[16];
    std::snprintf(name, sizeof name, "\\[u%04X]", static_cast<unsigned>(entry.character));
    EXPECT_NE(page.find(name), std::string::npos) << name;
  }
}

}  // namespace
}  // namespace tessalum::test
