// PC colours on terminals of every depth: which terminal colour each PC colour becomes, the VGA
// palette the basic terminal colours are set to, and the monochrome display's rules.
#include <gtest/gtest.h>

#include "platform/terminal/pc_colours.h"

namespace tessalum {
namespace {

// One PC colour and the terminal entries it must become. The terminal number is the PC number with
// bits 0 and 2 exchanged, since blue and red trade places, and bit 3 for brightness stays put: 9
// (1001) becomes 12 (1100). On eight colours bit 3 has no entry of its own, so 9 becomes 4 with
// bold.
struct ColourCase {
  int pc;
  int sixteen;  // entry of a 16-colour terminal
  int eight;    // entry of an 8-colour terminal (bright by bold)
};

// PC order is blue-green-red, terminal order red-green-blue.
const ColourCase kColours[] = {
    {0, 0, 0},
    {1, 4, 4},
    {2, 2, 2},
    {3, 6, 6},
    {4, 1, 1},
    {5, 5, 5},
    {6, 3, 3},
    {7, 7, 7},
    {8, 8, 0},
    {9, 12, 4},
    {10, 10, 2},
    {11, 14, 6},
    {12, 9, 1},
    {13, 13, 5},
    {14, 11, 3},
    {15, 15, 7},
};

TEST(PcColours, ForegroundsAndBackgroundsAtEveryDepth) {
  for (const ColourCase& c : kColours) {
    SCOPED_TRACE(c.pc);
    const auto foreground = static_cast<uint8_t>(c.pc);
    EXPECT_EQ(StyleForAttribute(foreground, ColourDepth::kSixteen).foreground, c.sixteen);
    // Sixteen colours have bright entries of their own, so bold must stay off or brightness would
    // be asked for twice.
    EXPECT_FALSE(StyleForAttribute(foreground, ColourDepth::kSixteen).bold);
    EXPECT_EQ(StyleForAttribute(foreground, ColourDepth::kEight).foreground, c.eight);
    EXPECT_EQ(StyleForAttribute(foreground, ColourDepth::kEight).bold, c.pc >= 8);
    const Rgb vga = VgaColour(c.pc);
    // Direct colour packs the VGA value as 0xRRGGBB: PC 6 gives 0xAA5500.
    EXPECT_EQ(StyleForAttribute(foreground, ColourDepth::kDirect).foreground,
              (vga.red << 16) | (vga.green << 8) | vga.blue);
    // Only 0 to 7 can be backgrounds, because bit 7 of the attribute means blink.
    if (c.pc < 8) {
      // The foreground bits are all set, so a mix-up of the two halves would show: PC 1 gives
      // 0x1F, whose background must be terminal colour 4.
      const auto background = static_cast<uint8_t>(c.pc << 4 | 0x0F);
      EXPECT_EQ(StyleForAttribute(background, ColourDepth::kSixteen).background, c.sixteen);
      EXPECT_EQ(StyleForAttribute(background, ColourDepth::kEight).background, c.eight);
    }
  }
}

TEST(PcColours, VgaPaletteAndTheBasicTerminalColoursSetToIt) {
  EXPECT_EQ(VgaColour(6), (Rgb{0xAA, 0x55, 0x00}));
  EXPECT_EQ(VgaColour(8), (Rgb{0x55, 0x55, 0x55}));
  EXPECT_EQ(VgaColour(1), (Rgb{0x00, 0x00, 0xAA}));
  EXPECT_EQ(VgaColour(14), (Rgb{0xFF, 0xFF, 0x55}));
  // Numbers past 15 wrap to their low four bits: 31 gives colour 15.
  EXPECT_EQ(VgaColour(15 + 16), VgaColour(15));
  // BasicColour counts in terminal order, so 1 is red here, while VgaColour(1) above is blue.
  EXPECT_EQ(BasicColour(1), (Rgb{0xAA, 0x00, 0x00}));
  EXPECT_EQ(BasicColour(3), (Rgb{0xAA, 0x55, 0x00}));
  EXPECT_EQ(BasicColour(12), (Rgb{0x55, 0x55, 0xFF}));
  // With the palette set, each PC colour shows exactly as on the VGA.
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(BasicColour(NearestOf16(VgaColour(pc))), VgaColour(pc)) << pc;
  // Brown, AA 55 00, is 6, 5 and 8 away in the three channels; plain red would be 0x50 away in
  // green.
  EXPECT_EQ(NearestOf16(Rgb{0xB0, 0x50, 0x08}), 3) << "near brown";
  EXPECT_EQ(NearestOf16(Rgb{0x60, 0x60, 0x60}), 8) << "near dark grey";
}

TEST(PcColours, BlinkIsBitSevenAndBackgroundsUseBitsFourToSix) {
  for (ColourDepth depth : {ColourDepth::kEight, ColourDepth::kSixteen, ColourDepth::kDirect, ColourDepth::kNone}) {
    EXPECT_TRUE(StyleForAttribute(0x87, depth).blink);
    EXPECT_FALSE(StyleForAttribute(0x07, depth).blink);
    // 0xCE is 0x4E plus bit 7. Comparing whole styles proves that the bit adds blink and nothing
    // else: the background stays PC colour 4 and does not turn into bright 12.
    const CellStyle blinking = StyleForAttribute(0xCE, depth);
    CellStyle steady = StyleForAttribute(0x4E, depth);
    steady.blink = true;
    EXPECT_EQ(blinking, steady);
  }
}

TEST(PcColours, DepthFromTheColourCount) {
  // Counts between two depths fall to the lower one: 15 is treated as eight colours, and 88 or 256
  // as sixteen. A count of -1, terminfo's answer for a missing number, means no colour.
  const std::pair<int, ColourDepth> cases[] = {
      {-1, ColourDepth::kNone}, {0, ColourDepth::kNone}, {2, ColourDepth::kNone}, {8, ColourDepth::kEight}, {15, ColourDepth::kEight}, {16, ColourDepth::kSixteen}, {88, ColourDepth::kSixteen}, {256, ColourDepth::kSixteen}, {0x10000, ColourDepth::kSixteen}, {0x1000000, ColourDepth::kDirect}};
  for (const auto& [colours, depth] : cases) EXPECT_EQ(DepthForColourCount(colours), depth) << colours;
}

TEST(PcColours, MonochromeDisplayRules) {
  struct MonoCase {
    uint8_t attribute;
    bool bold, underline, reverse, invisible;
  };
  // Low foreground bits of 1 underline, as in 0x01, and bit 3 adds bold, as in 0x09. No foreground
  // on a lit background reverses (0x30, 0x70), and 0x00 hides the text. A background under a
  // visible foreground changes nothing: 0x1F is just bold.
  const MonoCase cases[] = {
      {0x07, false, false, false, false},
      {0x0F, true, false, false, false},
      {0x70, false, false, true, false},
      {0x78, true, false, true, false},
      {0x01, false, true, false, false},
      {0x09, true, true, false, false},
      {0x00, false, false, false, true},
      {0x1F, true, false, false, false},
      {0x30, false, false, true, false},
      {0x02, false, false, false, false},
  };
  for (const MonoCase& c : cases) {
    // Without the cast the attribute would be printed as a character.
    SCOPED_TRACE(static_cast<int>(c.attribute));
    const CellStyle style = StyleForAttribute(c.attribute, ColourDepth::kNone);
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
