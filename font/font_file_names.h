// The names the font file operations build from the FILE panel's path and a file name: the full
// name (the path without trailing spaces, one backslash, the name without trailing spaces), the
// search pattern of a folder's font files, and the names beside a font file: its backup (extension
// "BAK") and the scratch names a new font or backup is written under before it takes its place
// (extension "$$$", then "$00" to "$99" when that name is taken).
#pragma once

#include <string>
#include <string_view>

namespace tessalum {

inline constexpr std::string_view kFontFilePattern = "*.LCF";
inline constexpr std::string_view kBackupExtension = "BAK";
inline constexpr std::string_view kScratchExtension = "$$$";
// How many scratch names a file has: "$$$" and "$00" to "$99".
inline constexpr int kScratchNames = 101;

std::string TrimTrailingSpaces(std::string_view text);

// A:\ and FONT.LCF give A:\FONT.LCF; C:\FONTS and FONT.LCF give C:\FONTS\FONT.LCF.
std::string FullFileName(std::string_view path, std::string_view name);

// The path's "*.LCF" pattern, built as a full name.
std::string FontFilePattern(std::string_view path);

// The full name with its last three characters (the extension) replaced.
std::string BackupFileName(std::string_view fullName);
// The scratch name of that number: 0 gives extension "$$$", 1 to 100 give "$00" to "$99".
std::string ScratchFileName(std::string_view fullName, int number = 0);

}  // namespace tessalum
