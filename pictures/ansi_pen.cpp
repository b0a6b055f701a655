// PC attributes to ANSI colour escapes.
#include "pictures/ansi_pen.h"

#include "platform/pc/colour_order.h"

namespace tessalum {

namespace {

// Splits an attribute byte into a foreground and a background pen, then writes an escape naming
// only the halves that differ between two pens.
constexpr int8_t kGrey = 7;

int ForegroundCode(int8_t colour) {
  if (colour == AnsiPen::kDefault) return 39;
  // Bright red, PC colour 12, has low bits 4, ANSI colour 1, so its code is 91.
  return (colour >= 8 ? 90 : 30) + AnsiColourOfPc(colour & 7);
}

int BackgroundCode(int8_t colour) {
  if (colour == AnsiPen::kDefault) return 49;
  return 40 + AnsiColourOfPc(colour & 7);
}

}  // namespace

AnsiPen PenOfAttribute(uint8_t attribute) {
  const int8_t foreground = static_cast<int8_t>(attribute & 0x0F);
  const int8_t background = static_cast<int8_t>((attribute >> 4) & 0x07);
  AnsiPen pen;
  if (background != 0) pen.background = background;
  // Grey is named once the background is coloured: 0x07 leaves both halves default, 0x17 sets grey
  // on blue.
  if (background != 0 || foreground != kGrey) pen.foreground = foreground;
  return pen;
}

void AppendPenChange(const AnsiPen& from, const AnsiPen& to, std::string& out) {
  if (from == to) return;
  out += "\x1b[";
  if (to.foreground != from.foreground) {
    out += std::to_string(ForegroundCode(to.foreground));
    if (to.background != from.background) out += ';';
  }
  if (to.background != from.background) out += std::to_string(BackgroundCode(to.background));
  out += 'm';
}

}  // namespace tessalum
