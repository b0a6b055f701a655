// PC colours on terminals of every depth: which terminal colour each PC colour becomes, how close
// the 256-colour choice is to the VGA palette, and the monochrome display's rules.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/pc_colours.h"

namespace tessalum {
namespace {

// One row ties a PC colour number to the entry it becomes at each indexed depth; a bright colour
// at eight colours shares the entry of its dark twin.
struct ColourCase {
  int pc;
  int sixteen;   // entry of a 16-colour terminal
  int eight;     // entry of an 8-colour terminal (bright by bold)
  int palette256;
};

// PC order is blue-green-red, terminal order red-green-blue.
const ColourCase kColours[] = {
    {0, 0, 0, 16},     {1, 4, 4, 19},     {2, 2, 2, 34},     {3, 6, 6, 37},
    {4, 1, 1, 124},    {5, 5, 5, 127},    {6, 3, 3, 130},    {7, 7, 7, 248},
    {8, 8, 0, 240},    {9, 12, 4, 63},    {10, 10, 2, 83},   {11, 14, 6, 87},
    {12, 9, 1, 203},   {13, 13, 5, 207},  {14, 11, 3, 227},  {15, 15, 7, 231},
};

// The low four attribute bits are the foreground, so the colour number itself serves as the
// attribute, with a black background.
TEST(PcColours, ForegroundsAndBackgroundsAtEveryDepth) {
  for (const ColourCase& c : kColours) {
    SCOPED_TRACE(c.pc);
    const auto foreground = static_cast<uint8_t>(c.pc);
    EXPECT_EQ(StyleForAttribute(foreground, ColourDepth::kSixteen).foreground, c.sixteen);
    EXPECT_FALSE(StyleForAttribute(foreground, ColourDepth::kSixteen).bold);
    EXPECT_EQ(StyleForAttribute(foreground, ColourDepth::kEight).foreground, c.eight);
    // Eight colours have no bright entries, so bold carries the difference: PC 4 is entry 1 plain
    // and PC 12 is entry 1 bold.
    EXPECT_EQ(StyleForAttribute(foreground, ColourDepth::kEight).bold, c.pc >= 8);
    EXPECT_EQ(StyleForAttribute(foreground, ColourDepth::kPalette256).foreground, c.palette256);
    const Rgb vga = VgaColour(c.pc);
    // At direct colour the style holds the RGB value itself: PC 6 with AA, 55, 00 becomes
    // 0xAA5500.
    EXPECT_EQ(StyleForAttribute(foreground, ColourDepth::kDirect).foreground,
              (vga.red << 16) | (vga.green << 8) | vga.blue);
    // A background has three bits; shifting 8 or more into place would set bit 7, which is blink.
    if (c.pc < 8) {
      const auto background = static_cast<uint8_t>(c.pc << 4 | 0x0F);
      EXPECT_EQ(StyleForAttribute(background, ColourDepth::kSixteen).background, c.sixteen);
      EXPECT_EQ(StyleForAttribute(background, ColourDepth::kEight).background, c.eight);
      EXPECT_EQ(StyleForAttribute(background, ColourDepth::kPalette256).background, c.palette256);
    }
  }
}

// Each VGA colour has a 256-colour entry within 10 of 255 in every channel (0x55 meets 0x5F).
TEST(PcColours, VgaPaletteValuesAndTheirNearest256ColourEntries) {
  EXPECT_EQ(VgaColour(6), (Rgb{0xAA, 0x55, 0x00}));
  EXPECT_EQ(VgaColour(8), (Rgb{0x55, 0x55, 0x55}));
  EXPECT_EQ(VgaColour(1), (Rgb{0x00, 0x00, 0xAA}));
  // Numbers past 15 wrap round, so 31 gives the same colour as 15.
  EXPECT_EQ(VgaColour(15 + 16), VgaColour(15));
  for (int pc = 0; pc < 16; ++pc) {
    const Rgb vga = VgaColour(pc);
    const Rgb shown = Palette256Colour(NearestOf256(vga));
    // The tolerance comes from the fixed levels of the cube: AA lands on AF, 5 away, and 55 on 5F,
    // exactly 10 away.
    EXPECT_LE(std::abs(shown.red - vga.red), 10) << pc;
    EXPECT_LE(std::abs(shown.green - vga.green), 10) << pc;
    EXPECT_LE(std::abs(shown.blue - vga.blue), 10) << pc;
  }
  // Entries 16 to 231 form a 6x6x6 cube: 130 is 16 + 36*3 + 6*1 + 0, so red takes level 3 (AF),
  // green level 1 (5F) and blue level 0. From 232 on a grey ramp climbs by 10, from 8 to 238.
  EXPECT_EQ(Palette256Colour(16), (Rgb{0, 0, 0}));
  EXPECT_EQ(Palette256Colour(130), (Rgb{0xAF, 0x5F, 0x00}));
  EXPECT_EQ(Palette256Colour(231), (Rgb{0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(Palette256Colour(232), (Rgb{8, 8, 8}));
  EXPECT_EQ(Palette256Colour(255), (Rgb{238, 238, 238}));
}

TEST(PcColours, BlinkIsBitSevenAndBackgroundsUseBitsFourToSix) {
  for (ColourDepth depth : {ColourDepth::kEight, ColourDepth::kSixteen, ColourDepth::kPalette256,
                            ColourDepth::kDirect, ColourDepth::kNone}) {
    EXPECT_TRUE(StyleForAttribute(0x87, depth).blink);
    EXPECT_FALSE(StyleForAttribute(0x07, depth).blink);
    // 0xCE is 0x4E with bit 7 added, so the two styles may differ in blink alone; a bright
    // background would show here.
    const CellStyle blinking = StyleForAttribute(0xCE, depth);
    CellStyle steady = StyleForAttribute(0x4E, depth);
    steady.blink = true;
    EXPECT_EQ(blinking, steady);
  }
}

TEST(PcColours, DepthFromTheColourCount) {
  // A count between two depths takes the lower one: 15 falls back to eight colours and 88 to
  // sixteen. No colours, an unknown count of -1 and a mere two colours all get the monochrome
  // rules.
  const std::pair<int, ColourDepth> cases[] = {
      {-1, ColourDepth::kNone},        {0, ColourDepth::kNone},         {2, ColourDepth::kNone},
      {8, ColourDepth::kEight},        {15, ColourDepth::kEight},       {16, ColourDepth::kSixteen},
      {88, ColourDepth::kSixteen},     {256, ColourDepth::kPalette256}, {0x10000, ColourDepth::kPalette256},
      {0x1000000, ColourDepth::kDirect}};
  for (const auto& [colours, depth] : cases) EXPECT_EQ(DepthForColourCount(colours), depth) << colours;
}

TEST(PcColours, MonochromeDisplayRules) {
  struct MonoCase {
    uint8_t attribute;
    bool bold, underline, reverse, invisible;
  };
  // Underline goes with foreground 1, bright or not. A background alone does not reverse: 0x1F
  // stays bold text, while 0x30, with a black foreground, is reversed. 0x00 hides the text.
  const MonoCase cases[] = {
      {0x07, false, false, false, false}, {0x0F, true, false, false, false},
      {0x70, false, false, true, false},  {0x78, true, false, true, false},
      {0x01, false, true, false, false},  {0x09, true, true, false, false},
      {0x00, false, false, false, true},  {0x1F, true, false, false, false},
      {0x30, false, false, true, false},  {0x02, false, false, false, false},
  };
  for (const MonoCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.attribute));
    const CellStyle style = StyleForAttribute(c.attribute, ColourDepth::kNone);
    // Without colours the whole look must come from the pen flags, so both colours stay at the
    // terminal's default.
    EXPECT_EQ(style.foreground, kDefaultColour);
    EXPECT_EQ(style.background, kDefaultColour);
    EXPECT_EQ(style.bold, c.bold);
    EXPECT_EQ(style.underline, c.underline);
    EXPECT_EQ(style.reverse, c.reverse);
    EXPECT_EQ(style.invisible, c.invisible);
  }
}

}  // namespace
}  // namespace tessalum
