// The correspondence between the 256 codes of code page 437 and Unicode: every code has one glyph
// (codes 1-31 and 127 their pictures, 0 a blank), and a Unicode character maps back to the code
// showing it, if there is one. Used to show screen cells on a Unicode terminal and to turn typed
// characters into the codes the program works in.
#pragma once

#include <cstdint>
#include <optional>

namespace tessalum {

char32_t Cp437ToUnicode(uint8_t code);
std::optional<uint8_t> UnicodeToCp437(char32_t character);

}  // namespace tessalum
