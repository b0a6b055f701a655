// DOS name rules: characters, 8.3 validity, DOS's short form of a given name and alias parts.
#include "platform/dos/dos_name_rules.h"

#include <array>

namespace tessalum {

namespace {

// Tests and builds 8.3 names as plain text, without touching the disk or keeping state. A name is
// either checked as it stands, cut down to the short form DOS would give it, or split into a
// cleaned stem and extension from which numbered aliases are made. The split happens once and the
// number is added separately, so a caller can try several numbers on the same parts.
constexpr std::array<std::string_view, 6> kDevices = {"CON", "PRN", "AUX", "NUL", "CLOCK$", "CONFIG$"};

bool IsDeviceBase(std::string_view base) {
  const std::string upper = DosUpper(base);
  for (std::string_view device : kDevices) {
    if (upper == device) return true;
  }
  // COM1-COM9 and LPT1-LPT9.
  return upper.size() == 4 && (upper.starts_with("COM") || upper.starts_with("LPT")) && upper[3] >= '1' &&
         upper[3] <= '9';
}

// Empty text passes, which lets DosShortFormOf accept a name without an extension; a caller that
// needs a character must check for it.
bool AllNameChars(std::string_view text) {
  for (char c : text) {
    if (!IsDosNameChar(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// Keeps what an alias may hold: spaces and dots vanish, other refused characters become "_".
std::string AliasClean(std::string_view text) {
  std::string out;
  for (char c : DosUpper(text)) {
    const auto u = static_cast<unsigned char>(c);
    if (c == ' ' || c == '.') continue;
    // Works byte by byte, so a two-byte UTF-8 letter becomes two underscores.
    out += IsDosNameChar(u) && u < 0x80 ? c : '_';
  }
  return out;
}

}  // namespace

std::string DosUpper(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    // Only ASCII letters change, whatever the locale; other bytes pass through.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  }
  return out;
}

bool IsDosNameChar(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  constexpr std::string_view kPunctuation = "!#$%&'()-@^_`{}~";
  return kPunctuation.find(static_cast<char>(c)) != std::string_view::npos;
}

bool IsDosShortName(std::string_view name) {
  const std::size_t dot = name.find('.');
  const std::string_view base = name.substr(0, dot);
  // The base is tested without its extension, so CON.TXT is refused like CON.
  if (base.empty() || base.size() > 8 || !AllNameChars(base) || IsDeviceBase(base)) return false;
  if (dot == std::string_view::npos) return true;
  const std::string_view extension = name.substr(dot + 1);
  // A trailing dot fails here, and so does a second dot, which is no name character.
  return !extension.empty() && extension.size() <= 3 && AllNameChars(extension);
}

std::optional<std::string> DosShortFormOf(std::string_view given) {
  const std::size_t dot = given.find('.');
  std::string_view base = given.substr(0, dot);
  std::string_view extension = dot == std::string_view::npos ? std::string_view() : given.substr(dot + 1);
  if (base.empty() || extension.find('.') != std::string_view::npos) return std::nullopt;
  if (!AllNameChars(base) || !AllNameChars(extension)) return std::nullopt;
  // Overlong parts are cut, not refused: longfilename.text gives LONGFILE.TEX.
  base = base.substr(0, 8);
  extension = extension.substr(0, 3);
  if (IsDeviceBase(base)) return std::nullopt;
  std::string out = DosUpper(base);
  if (!extension.empty()) {
    out += '.';
    out += DosUpper(extension);
  }
  return out;
}

DosAliasParts DosAliasPartsOf(std::string_view longName) {
  // Leading dots don't start an extension: .bashrc gives the stem BASHRC, while archive.tar.gz
  // gives ARCHIVETAR and GZ.
  std::size_t first = longName.find_first_not_of('.');
  if (first == std::string_view::npos) first = longName.size();
  const std::string_view name = longName.substr(first);
  const std::size_t lastDot = name.rfind('.');
  DosAliasParts parts;
  if (lastDot == std::string_view::npos) {
    parts.stem = AliasClean(name);
  } else {
    parts.stem = AliasClean(name.substr(0, lastDot));
    parts.extension = AliasClean(name.substr(lastDot + 1)).substr(0, 3);
  }
  if (parts.stem.empty()) parts.stem.push_back('_');
  return parts;
}

std::string DosAliasWithNumber(const DosAliasParts& parts, unsigned number) {
  std::string tail(1, '~');
  tail += std::to_string(number);
  // The stem gives way to the number: ARCHIVETAR with 12 leaves room for five characters, giving
  // ARCHI~12.
  const std::size_t room = tail.size() < 8 ? 8 - tail.size() : 1;
  std::string alias = parts.stem.substr(0, room) + tail;
  if (!parts.extension.empty()) {
    alias += '.';
    alias += parts.extension;
  }
  return alias;
}

}  // namespace tessalum
