// The terminal colours of a cell's attribute (background x 16 + foreground, bit 7 blink) as ANSI
// SGR escapes. The PC's colour order (black, blue, green, cyan, red, magenta, brown, grey, then the
// bright eight) is mapped to the ANSI order (30-37 and 90-97 foreground, 40-47 background); blink
// is ignored. A black background is the terminal's default background, and grey on black (0x07,
// what the editor paints by default) is the terminal's default pen, so that a font drawn without
// colours prints as plain text on a light terminal as on a dark one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tessalum {

struct AnsiPen {
  static constexpr int8_t kDefault = -1;
  int8_t foreground = kDefault;  // PC colour 0-15, or the terminal's default
  int8_t background = kDefault;  // PC colour 0-7, or the terminal's default
  bool operator==(const AnsiPen&) const = default;
};

AnsiPen PenOfAttribute(uint8_t attribute);

// Appends the escape that turns pen from into pen to (nothing when they are the same).
void AppendPenChange(const AnsiPen& from, const AnsiPen& to, std::string& out);

inline constexpr std::string_view kAnsiReset = "\x1b[0m";

}  // namespace tessalum
