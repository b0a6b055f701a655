// PC colours and attributes on terminals of each colour depth.
#include "platform/pc_colours.h"

#include <array>
#include <cstddef>

namespace tessalum {

namespace {

// Turns a PC attribute byte into a CellStyle for the terminal's colour depth. StyleForAttribute
// splits the byte and sends each colour number through VgaColour to RGB, then to the nearest entry
// of the terminal's palette, or straight to a 24-bit number; without colours, MonochromeStyle
// expresses the attribute by reverse, underline and the like. PC and terminal numbers order red
// and blue differently, so a number from one side must not index the other's table unconverted. In
// this table bit 0 is blue, 1 green, 2 red and 3 intensity.
constexpr std::array<Rgb, 16> kVga = {{
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
}};

// Terminal colour n is PC colour n with its blue and red bits exchanged.
constexpr int SwapRedBlue(int colour) { return (colour & 0x0A) | ((colour & 1) << 2) | ((colour & 4) >> 2); }

constexpr std::array<uint8_t, 6> kCubeLevels = {0x00, 0x5F, 0x87, 0xAF, 0xD7, 0xFF};

// Squared distance is enough, since Nearest only compares; the channel differences are ints and
// may be negative.
int Distance(Rgb a, Rgb b) {
  const int r = a.red - b.red, g = a.green - b.green, bl = a.blue - b.blue;
  return r * r + g * g + bl * bl;
}

int Nearest(Rgb colour, int first, int last) {
  int best = first;
  // The strict comparison keeps the lowest index on a tie.
  for (int index = first; index <= last; ++index)
    if (Distance(Palette256Colour(index), colour) < Distance(Palette256Colour(best), colour)) best = index;
  return best;
}

int RgbValue(Rgb colour) { return (colour.red << 16) | (colour.green << 8) | colour.blue; }

int TerminalColour(int pcColour, ColourDepth depth) {
  const Rgb vga = VgaColour(pcColour);
  switch (depth) {
    case ColourDepth::kDirect: return RgbValue(vga);
    case ColourDepth::kPalette256: return NearestOf256(vga);
    case ColourDepth::kSixteen: return NearestOf16(vga);
    // Intensity is dropped here and returns as bold in StyleForAttribute. PC colour 9 is looked up
    // as 1, blue, and gives terminal colour 4.
    case ColourDepth::kEight: return NearestOf16(VgaColour(pcColour & 7));
    case ColourDepth::kNone: break;
  }
  return kDefaultColour;
}

// A monochrome display: foreground 0 on background 0 is invisible, a black foreground on a
// non-black background is reverse video, foreground 1 on black is underlined, bit 3 is intensity.
CellStyle MonochromeStyle(uint8_t attribute) {
  CellStyle style;
  const int foreground = attribute & 7;
  const int background = (attribute >> 4) & 7;
  style.bold = (attribute & 8) != 0;
  style.blink = (attribute & 0x80) != 0;
  if (background != 0 && foreground == 0) {
    style.reverse = true;
  } else if (background == 0 && foreground == 0) {
    style.invisible = true;
  } else if (background == 0 && foreground == 1) {
    style.underline = true;
  }
  return style;
}

}  // namespace

Rgb VgaColour(int pcColour) { return kVga[static_cast<size_t>(pcColour & 15)]; }

Rgb Palette256Colour(int index) {
  index &= 255;
  if (index < 16) return kVga[static_cast<size_t>(SwapRedBlue(index))];
  if (index < 232) {
    // Index 110 gives cube 94: red 94 / 36 = 2, green 15 % 6 = 3, blue 94 % 6 = 4, so {0x87, 0xAF,
    // 0xD7}.
    const int cube = index - 16;
    return {kCubeLevels[static_cast<size_t>(cube / 36)], kCubeLevels[static_cast<size_t>(cube / 6 % 6)],
            kCubeLevels[static_cast<size_t>(cube % 6)]};
  }
  const auto grey = static_cast<uint8_t>(8 + (index - 232) * 10);
  return {grey, grey, grey};
}

int NearestOf16(Rgb colour) { return Nearest(colour, 0, 15); }

// Leaves out 0-15, which terminals commonly let the user recolour.
int NearestOf256(Rgb colour) { return Nearest(colour, 16, 255); }

ColourDepth DepthForColourCount(int colours) {
  if (colours >= 0x1000000) return ColourDepth::kDirect;
  if (colours >= 256) return ColourDepth::kPalette256;
  if (colours >= 16) return ColourDepth::kSixteen;
  if (colours >= 8) return ColourDepth::kEight;
  return ColourDepth::kNone;
}

CellStyle StyleForAttribute(uint8_t attribute, ColourDepth depth) {
  if (depth == ColourDepth::kNone) return MonochromeStyle(attribute);
  CellStyle style;
  style.foreground = TerminalColour(attribute & 15, depth);
  // Three bits only, as bit 7 is blink.
  style.background = TerminalColour((attribute >> 4) & 7, depth);
  style.bold = depth == ColourDepth::kEight && (attribute & 8) != 0;
  style.blink = (attribute & 0x80) != 0;
  return style;
}

}  // namespace tessalum
