// The look-alikes import --approximate puts in place of characters code page 437 cannot show:
// rounded corners as square ones, heavy and half lines as light ones, a small square as the
// square, typographic quotes and dashes as their ASCII forms, and diagonals as slashes. Each
// look-alike is a character of code page 437; the manual page lists the table.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace tessalum {

struct LookAlike {
  char32_t character;  // one code page 437 cannot show
  char32_t shownAs;    // the code page 437 character put in its place
};

std::span<const LookAlike> LookAlikes();

// The code page 437 code of character's look-alike; nothing when the table has none.
std::optional<uint8_t> LookAlikeCode(char32_t character);

}  // namespace tessalum
