// How the PC's 16 text colours and its attribute byte are shown on a terminal. The PC numbers its
// colours blue-green-red (1 blue, 4 red, 6 brown, 8 dark grey), terminals red-green-blue. By what the
// terminal offers, an attribute becomes:
//   - direct colour: the VGA palette's RGB values;
//   - 16 colours (also on 256-colour terminals): the nearest of the terminal's 16, whose palette
//     the backend sets to the VGA colours where the terminal lets it;
//   - 8 colours: the nearest of its 8, bright foregrounds by bold;
//   - no colours: a monochrome display's rules (intensity, underline, reverse, invisible).
// Bit 7 blinks in every case.
#pragma once

#include <cstdint>

namespace tessalum {

struct Rgb {
  uint8_t red = 0, green = 0, blue = 0;
  bool operator==(const Rgb&) const = default;
};

// The VGA text palette, by PC colour number 0-15 (taken modulo 16).
Rgb VgaColour(int pcColour);
// Terminal colour 0-15 (red-green-blue order) as a VGA shows it: what the backend sets it to.
Rgb BasicColour(int index);
// The terminal colour 0-15 nearest to the colour.
int NearestOf16(Rgb colour);

enum class ColourDepth {
  kNone,
  kEight,
  kSixteen,
  kDirect,
};

// The depth for a terminfo colour count.
ColourDepth DepthForColourCount(int colours);

inline constexpr int kDefaultColour = -1;

// What a terminal cell shows for one attribute byte. Colours are terminal colour numbers (an index,
// or 0xRRGGBB in direct colour), kDefaultColour for the terminal's own.
struct CellStyle {
  int foreground = kDefaultColour;
  int background = kDefaultColour;
  bool bold = false;
  bool blink = false;
  bool underline = false;
  bool reverse = false;
  bool invisible = false;  // the glyph is drawn as a blank
  bool operator==(const CellStyle&) const = default;
};

CellStyle StyleForAttribute(uint8_t attribute, ColourDepth depth);

}  // namespace tessalum
