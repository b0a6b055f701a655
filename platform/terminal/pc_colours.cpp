// PC colours and attributes on terminals of each colour depth.
#include "platform/terminal/pc_colours.h"

#include <array>
#include <cstddef>

#include "platform/pc/colour_order.h"

namespace tessalum {

namespace {

// Turns a PC attribute byte into the colours and flags of a terminal cell. Without colours the
// monochrome rules decide; otherwise foreground and background each go through this palette, to an
// RGB value or to the closest terminal entry by squared distance. Nothing here keeps state, so
// calls may come in any order.
constexpr std::array<Rgb, 16> kVga = {{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0xAA},
    {0x00, 0xAA, 0x00},
    {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00},
    {0xAA, 0x00, 0xAA},
    {0xAA, 0x55, 0x00},
    {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55},
    {0x55, 0x55, 0xFF},
    {0x55, 0xFF, 0x55},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55},
    {0xFF, 0x55, 0xFF},
    {0xFF, 0xFF, 0x55},
    {0xFF, 0xFF, 0xFF},
}};

int Distance(Rgb a, Rgb b) {
  const int r = a.red - b.red, g = a.green - b.green, bl = a.blue - b.blue;
  return r * r + g * g + bl * bl;
}

int RgbValue(Rgb colour) { return (colour.red << 16) | (colour.green << 8) | colour.blue; }

int TerminalColour(int pcColour, ColourDepth depth) {
  const Rgb vga = VgaColour(pcColour);
  switch (depth) {
    case ColourDepth::kDirect: return RgbValue(vga);
    case ColourDepth::kSixteen: return NearestOf16(vga);
    // Dropping bit 3 picks the dark shade: 14 (yellow) is matched as 6 (brown), and
    // StyleForAttribute adds bold for the lost intensity.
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
  // 0x70 gives reverse, 0x00 invisible and 0x01 underline; 0x71 matches no branch and stays plain.
  // Colours keep kDefaultColour throughout.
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

// The index is in terminal order, so it becomes a PC number before the lookup.
Rgb BasicColour(int index) { return kVga[static_cast<size_t>(AnsiColourOfPc(index))]; }

// The strict comparison leaves a tie with the lower index.
int NearestOf16(Rgb colour) {
  int best = 0;
  for (int index = 1; index < 16; ++index)
    if (Distance(BasicColour(index), colour) < Distance(BasicColour(best), colour)) best = index;
  return best;
}

ColourDepth DepthForColourCount(int colours) {
  // Tested from the largest down, so 256 colours yield kSixteen, and zero or a negative count
  // kNone.
  if (colours >= 0x1000000) return ColourDepth::kDirect;
  if (colours >= 16) return ColourDepth::kSixteen;
  if (colours >= 8) return ColourDepth::kEight;
  return ColourDepth::kNone;
}

CellStyle StyleForAttribute(uint8_t attribute, ColourDepth depth) {
  if (depth == ColourDepth::kNone) return MonochromeStyle(attribute);
  CellStyle style;
  style.foreground = TerminalColour(attribute & 15, depth);
  // Three bits only, as bit 7 is blink: 0x9E is foreground 14 on background 1, blinking.
  style.background = TerminalColour((attribute >> 4) & 7, depth);
  style.bold = depth == ColourDepth::kEight && (attribute & 8) != 0;
  style.blink = (attribute & 0x80) != 0;
  return style;
}

}  // namespace tessalum
