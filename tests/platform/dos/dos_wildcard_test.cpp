// DOS wildcard matching in the 11 positions of a directory entry.
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dos/dos_wildcard.h"

namespace tessalum {
namespace {

// Runs a table of patterns, names and expected answers through DosWildcardMatches, then pins the
// blank-padded 11-character form that DosFcbForm gives.
TEST(DosWildcard, MatchesAsDosDoes) {
  const std::vector<std::tuple<std::string, std::string, bool>> cases = {
      {"*.LCF", "FONT.LCF", true}, {"*.LCF", "FONT.TXT", false}, {"*.lcf", "FONT.LCF", true}, {"*.LCF", "font.lcf", true}, {"*", "README", true}, {"*", "FONT.LCF", false}, {"*.*", "README", true}, {"*.*", "FONT.LCF", true}, {"?.LCF", "A.LCF", true}, {"?.LCF", "AB.LCF", false}, {"??.LCF", "A.LCF", true}, {"F*.L?F", "FONT.LCF", true}, {"F*X.LCF", "FONT.LCF", true},  // what follows a star in its field is ignored
      {"A?.*", "A.TXT", true},
      {"FONT.LCF", "FONT.LCF", true},
      {"FONT.LCF", "FONTS.LCF", false},
      {"*.", "README", true},
      {"*.", "FONT.LCF", false},
      {"*.L*", "X.LCF", true},
      {"????????.???", "ABCDEFGH.IJK", true}};
  for (const auto& [pattern, name, matches] : cases) {
    EXPECT_EQ(DosWildcardMatches(pattern, name), matches) << pattern << " " << name;
  }
}

TEST(DosWildcard, FcbForm) {
  EXPECT_EQ(DosFcbForm("font.lcf"), "FONT    LCF");
  // A star fills the rest of its own field with question marks: eight for the name, then L and two
  // more.
  EXPECT_EQ(DosFcbForm("*.L*"), "????????L??");
  EXPECT_EQ(DosFcbForm("README"), "README     ");
  EXPECT_TRUE(HasDosWildcards("A?"));
  EXPECT_FALSE(HasDosWildcards("A.B"));
}

}  // namespace
}  // namespace tessalum
