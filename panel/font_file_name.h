// The form every font file name takes: a base of at most 8 characters (what stands before the first
// ".", cut to 8) followed by ".LCF"; whatever extension was typed is dropped.
#pragma once

#include <string>
#include <string_view>

namespace tessalum {

inline constexpr std::string_view kFontFileExtension = ".LCF";
inline constexpr std::size_t kFontFileBaseLimit = 8;

std::string NormaliseFontFileName(std::string_view name);

}  // namespace tessalum
