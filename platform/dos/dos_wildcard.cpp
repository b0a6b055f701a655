// DOS wildcard matching over the 11-position form of names.
#include "platform/dos/dos_wildcard.h"

namespace tessalum {

namespace {

// Puts field into out from position at, width positions, upper case, expanding "*" to "?"; the
// rest stays blank.
void PutField(std::string_view field, std::size_t at, std::size_t width, std::string& out) {
  for (std::size_t put = 0; put < width && put < field.size(); ++put) {
    const char c = field[put];
    if (c == '*') {
      for (; put < width; ++put) out[at + put] = '?';
      return;
    }
    out[at + put] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
}

}  // namespace

bool HasDosWildcards(std::string_view pattern) {
  return pattern.find_first_of("*?") != std::string_view::npos;
}

std::string DosFcbForm(std::string_view nameOrPattern) {
  const std::size_t dot = nameOrPattern.find('.');
  std::string out(11, ' ');
  PutField(nameOrPattern.substr(0, dot), 0, 8, out);
  if (dot != std::string_view::npos) PutField(nameOrPattern.substr(dot + 1), 8, 3, out);
  return out;
}

bool DosWildcardMatches(std::string_view pattern, std::string_view name) {
  return DosFcbFormsMatch(DosFcbForm(pattern), DosFcbForm(name));
}

bool DosFcbFormsMatch(std::string_view fcbPattern, std::string_view fcbName) {
  if (fcbPattern.size() != fcbName.size()) return false;
  for (std::size_t i = 0; i < fcbPattern.size(); ++i) {
    if (fcbPattern[i] != '?' && fcbPattern[i] != fcbName[i]) return false;
  }
  return true;
}

}  // namespace tessalum
