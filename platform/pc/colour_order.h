// The order of the PC's 16 text colours against a terminal's: the PC numbers them blue-green-red
// (1 blue, 4 red, 6 brown, 8 dark grey), terminals and ANSI escapes red-green-blue (1 red, 4 blue,
// 3 yellow). Colour n of one order is colour n of the other with its blue and red bits exchanged,
// so the same exchange turns either into the other; the bright bit (8) stays.
#pragma once

namespace tessalum {

// The terminal (ANSI) colour 0-15 of PC colour 0-15 (taken modulo 16), and the other way round.
inline constexpr int AnsiColourOfPc(int colour) {
  colour &= 15;
  return (colour & 0x0A) | ((colour & 1) << 2) | ((colour & 4) >> 2);
}

}  // namespace tessalum
