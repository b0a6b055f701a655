// Attribute bytes from console colours and back.
#include <gtest/gtest.h>

#include "console/attributes.h"

namespace tessalum {
namespace {

TEST(MakeAttribute, ComposesForegroundBlinkAndBackground) {
  struct Case {
    int16_t foreground, background;
    uint8_t attribute;
  };
  // Foreground bit 4 becomes the blink bit 7, and the background keeps three bits: 30 on 1 is 14 +
  // 0x10 + 0x80 = 0x9E. Higher bits drop out, so background 8 acts as 0 and 47 on 15 gives 0x7F.
  const Case cases[] = {
      {15, 3, 0x3F},
      {30, 1, 0x9E},
      {7, 8, 0x07},
      {0, 7, 0x70},
      {16, 0, 0x80},
      {31, 7, 0xFF},
      {47, 15, 0x7F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.foreground << "," << c.background);
    EXPECT_EQ(MakeAttribute(c.foreground, c.background), c.attribute);
  }
}

TEST(SplitAttribute, IsTheInverseForBackgroundsUpToSeven) {
  struct Case {
    int16_t attribute, foreground, background;
  };
  // Blink comes back inside the foreground: 0x8E splits into 14 + 16 = 30 on 0.
  const Case cases[] = {{0x70, 0, 7}, {0x8E, 30, 0}, {0x3F, 15, 3}, {0xFF, 31, 7}, {0x00, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attribute);
    const Colours colours = SplitAttribute(c.attribute);
    EXPECT_EQ(colours.foreground, c.foreground);
    EXPECT_EQ(colours.background, c.background);
    EXPECT_EQ(MakeAttribute(colours.foreground, colours.background), c.attribute);
  }
  // Exchanging the two gives the help viewer's scroll-bar colours.
  const Colours colours = SplitAttribute(0x70);
  // The swap is lossless only for foregrounds up to 7, since a background holds three bits.
  EXPECT_EQ(MakeAttribute(colours.background, colours.foreground), 0x07);
}

}  // namespace
}  // namespace tessalum
