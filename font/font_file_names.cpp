// Building full names, patterns and the names beside a font file.
#include "font/font_file_names.h"

namespace tessalum {

namespace {

constexpr std::size_t kExtensionLength = 3;

// Replaces the last three characters, whatever they are, and keeps the dot before them: "A.LCF" is
// cut to "A." before the extension is added. A name shorter than three characters becomes the
// extension alone.
std::string WithExtension(std::string_view fullName, std::string_view extension) {
  const std::size_t keep = fullName.size() >= kExtensionLength ? fullName.size() - kExtensionLength : 0;
  std::string name(fullName.substr(0, keep));
  name += extension;
  return name;
}

}  // namespace

// Text that is empty or all spaces gives an empty string; leading and inner spaces stay.
std::string TrimTrailingSpaces(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

// Adds a backslash only where the path lacks one, so "C:\" and "C:\F" both join correctly. An
// empty path gives a name that starts with a backslash.
std::string FullFileName(std::string_view path, std::string_view name) {
  std::string full = TrimTrailingSpaces(path);
  if (full.empty() || full.back() != '\\') full += '\\';
  full += TrimTrailingSpaces(name);
  return full;
}

std::string FontFilePattern(std::string_view path) { return FullFileName(path, kFontFilePattern); }

std::string BackupFileName(std::string_view fullName) { return WithExtension(fullName, kBackupExtension); }

std::string ScratchFileName(std::string_view fullName, int number) {
  if (number <= 0) return WithExtension(fullName, kScratchExtension);
  const int digits = (number - 1) % 100;
  const char extension[] = {'$', static_cast<char>('0' + digits / 10), static_cast<char>('0' + digits % 10)};
  return WithExtension(fullName, std::string_view(extension, sizeof extension));
}

}  // namespace tessalum
