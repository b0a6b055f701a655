// A figure as exactly 10 characters: decimal digits with a comma before every third digit from the
// right, blanks on the left; a figure that needs more than 10 characters keeps its 10 rightmost
// ones with "%" in place of the leftmost, so the cut is visible.
#pragma once

#include <cstdint>
#include <string>

namespace tessalum {

inline constexpr std::size_t kGroupedWidth = 10;

std::string FormatGrouped(int32_t value);

}  // namespace tessalum
