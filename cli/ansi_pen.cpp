// PC attributes to ANSI colour escapes.
#include "cli/ansi_pen.h"

#include <array>

namespace tessalum {

namespace {

// The ANSI colour number of each of the PC's eight base colours.
constexpr std::array<int, 8> kAnsiOfPc = {0, 4, 2, 6, 1, 5, 3, 7};

constexpr int8_t kGrey = 7;

int ForegroundCode(int8_t colour) {
  if (colour == AnsiPen::kDefault) return 39;
  // Colours 8 to 15 are the bright forms of 0 to 7: 12 gives 90 + 1 = 91, while 4 gives 30 + 1 =
  // 31.
  return (colour >= 8 ? 90 : 30) + kAnsiOfPc[static_cast<std::size_t>(colour & 7)];
}

int BackgroundCode(int8_t colour) {
  if (colour == AnsiPen::kDefault) return 49;
  return 40 + kAnsiOfPc[static_cast<std::size_t>(colour & 7)];
}

}  // namespace

int AnsiColourOfPc(int pcColour) { return kAnsiOfPc[static_cast<std::size_t>(pcColour & 7)]; }

AnsiPen PenOfAttribute(uint8_t attribute) {
  const int8_t foreground = static_cast<int8_t>(attribute & 0x0F);
  // The mask drops the top bit, so a background is always 0 to 7.
  const int8_t background = static_cast<int8_t>((attribute >> 4) & 0x07);
  AnsiPen pen;
  if (background != 0) pen.background = background;
  // Grey on black (0x07) sets neither colour; on a coloured background grey is set explicitly, as
  // in 0x17.
  if (background != 0 || foreground != kGrey) pen.foreground = foreground;
  return pen;
}

void AppendPenChange(const AnsiPen& from, const AnsiPen& to, std::string& out) {
  // Equal pens must write nothing, since an escape without numbers would reset all colours.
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
