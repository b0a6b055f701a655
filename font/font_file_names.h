// The names the font file operations build from the FILE panel's path and a file name: the full
// name (the path without trailing spaces, one backslash, the name without trailing spaces), the
// search pattern of a folder's font files, and the two names beside a font file, its backup
// (extension "BAK") and the scratch file a new font is written to before it takes the font's place
// (extension "$$$").
#pragma once

#include <string>
#include <string_view>

namespace tessalum {

inline constexpr std::string_view kFontFilePattern = "*.LCF";
inline constexpr std::string_view kBackupExtension = "BAK";
inline constexpr std::string_view kScratchExtension = "$$$";

std::string TrimTrailingSpaces(std::string_view text);

// A:\ and FONT.LCF give A:\FONT.LCF; C:\FONTS and FONT.LCF give C:\FONTS\FONT.LCF.
std::string FullFileName(std::string_view path, std::string_view name);

// The path's "*.LCF" pattern, built as a full name.
std::string FontFilePattern(std::string_view path);

// The full name with its last three characters (the extension) replaced.
std::string BackupFileName(std::string_view fullName);
std::string ScratchFileName(std::string_view fullName);

}  // namespace tessalum
