// Grouped figures: commas every three digits, blank fill to 10 characters, and the visible cut of a
// figure that needs more than 10 characters.
#include "panel/format_grouped.h"

#include <gtest/gtest.h>

namespace tessalum {
namespace {

// Each value is formatted once and compared with its whole text, so the leading blanks count as
// much as the digits.
struct GroupedCase {
  int32_t value;
  const char* shown;
};

class FormatGroupedTest : public testing::TestWithParam<GroupedCase> {};

TEST_P(FormatGroupedTest, WritesTenCharacters) {
  const std::string text = FormatGrouped(GetParam().value);
  EXPECT_EQ(text, GetParam().shown);
  EXPECT_EQ(text.size(), 10u);
}

// 99,999,999 fills the ten characters exactly. 123,456,789 needs eleven, so "%" stands before its
// last nine, "3,456,789"; in the lowest int32_t the cut takes the minus sign too.
INSTANTIATE_TEST_SUITE_P(
    Figures, FormatGroupedTest,
    testing::Values(GroupedCase{0, "         0"}, GroupedCase{7, "         7"},
                    GroupedCase{999, "       999"}, GroupedCase{1000, "     1,000"},
                    GroupedCase{36000, "    36,000"}, GroupedCase{999999, "   999,999"},
                    GroupedCase{1000000, " 1,000,000"}, GroupedCase{1234567, " 1,234,567"},
                    GroupedCase{99999999, "99,999,999"}, GroupedCase{123456789, "%3,456,789"},
                    GroupedCase{999999999, "%9,999,999"}, GroupedCase{1234567890, "%4,567,890"},
                    GroupedCase{2147483647, "%7,483,647"}, GroupedCase{-5, "        -5"},
                    GroupedCase{-2147483647 - 1, "%7,483,648"}),
    [](const testing::TestParamInfo<GroupedCase>& info) {
      // Widened before negating, because 2147483648 does not fit in int32_t. The sign becomes a
      // word, as test names cannot hold "-": -5 gives OfMinus5.
      const int64_t value = info.param.value;
      return (value < 0 ? "OfMinus" : "Of") + std::to_string(value < 0 ? -value : value);
    });

}  // namespace
}  // namespace tessalum
