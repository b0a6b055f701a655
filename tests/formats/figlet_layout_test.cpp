// The layout fields of a FIGlet header: the headers of real fonts decoded, the old layout alone
// read as the full layout would say it, and every consistent pair of fields written back as it was.
#include "formats/figlet_layout.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace tessalum::test {
namespace {

constexpr FigletFit kFull = FigletFit::kFull;
constexpr FigletFit kFit = FigletFit::kFitting;
constexpr FigletFit kSmush = FigletFit::kSmushing;

TEST(FigletLayoutTest, HeadersDecodeToTheirLayouts) {
  struct Case {
    int oldLayout;
    std::optional<int> fullLayout;
    FigletAxis horizontal, vertical;
  };
  const std::vector<Case> cases = {
      {15, 24463, {kSmush, 15}, {kSmush, 31}},  // standard: rules 1-4, vertically all five
      {-1, 0, {kFull, 0}, {kFull, 0}},          // full width, full height
      {0, 64, {kFit, 0}, {kFull, 0}},
      {0, 128, {kSmush, 0}, {kFull, 0}},       // universal smushing
      {0, 64 + 128, {kSmush, 0}, {kFull, 0}},  // smushing overrides fitting
      {0, 79, {kFit, 15}, {kFull, 0}},         // fitting by default, rules for when smushing
      {-1, 8192, {kFull, 0}, {kFit, 0}},
      {24, 16384 + 8192 + 128 + 24 + 256, {kSmush, 24}, {kSmush, 1}},
      // Without a full layout the old layout says it all, the vertical axis at full height.
      {-1, std::nullopt, {kFull, 0}, {kFull, 0}},
      {0, std::nullopt, {kFit, 0}, {kFull, 0}},
      {15, std::nullopt, {kSmush, 15}, {kFull, 0}},
      // figlet takes no rule 6 from an old layout: 32 alone is universal smushing.
      {63, std::nullopt, {kSmush, 31}, {kFull, 0}},
      {32, std::nullopt, {kSmush, 0}, {kFull, 0}},
  };
  for (const Case& c : cases) {
    const FigletLayout layout = DecodeFigletLayout(c.oldLayout, c.fullLayout, U'#');
    EXPECT_EQ(layout.horizontal, c.horizontal) << c.oldLayout << " " << c.fullLayout.value_or(-99);
    EXPECT_EQ(layout.vertical, c.vertical) << c.oldLayout << " " << c.fullLayout.value_or(-99);
    EXPECT_EQ(layout.hardblank, U'#');
  }
  const FigletAxis standard = DecodeFigletLayout(15, 24463, U'$').horizontal;
  EXPECT_TRUE(standard.Has(1) && standard.Has(4) && !standard.Has(5) && !standard.Universal());
}

// Every full layout whose fits do not overlap, with the old layout that agrees with it, is written
// back exactly, but universal smushing at full height: that is the old layout 32 alone, which
// figlet reads as it and toilet as overlapping. The old layout alone comes back with the full
// layout that says the same.
TEST(FigletLayoutTest, ConsistentFieldsAreWrittenBackAsTheyWere) {
  for (int full = 0; full < 32768; ++full) {
    if ((full & 192) == 192 || (full & 24576) == 24576) continue;
    const int old = (full & 128) != 0 ? full & 63 : (full & 64) != 0 ? 0
                                                                     : -1;
    const FigletLayoutFields fields = EncodeFigletLayout(DecodeFigletLayout(old, full, U'$'));
    const FigletLayoutFields expected = full == 128 ? FigletLayoutFields{32, std::nullopt} : FigletLayoutFields{old, full};
    ASSERT_EQ(fields, expected) << full;
  }
  struct OldOnly {
    int oldLayout;
    FigletLayoutFields written;
  };
  for (const OldOnly& c : {OldOnly{-1, {-1, 0}}, OldOnly{0, {0, 64}}, OldOnly{15, {15, 143}}, OldOnly{33, {1, 129}},
                           OldOnly{32, {32, std::nullopt}}})
    EXPECT_EQ(EncodeFigletLayout(DecodeFigletLayout(c.oldLayout, std::nullopt, U'$')), c.written) << c.oldLayout;
}

}  // namespace
}  // namespace tessalum::test
