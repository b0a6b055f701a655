// DOS wildcard matching over the 11-position form of names.
#include "platform/dos/dos_wildcard.h"

#include "platform/dos/dos_names.h"

namespace tessalum {

namespace {

// Copies field into out at width positions, expanding "*" and padding with spaces.
void PutField(std::string_view field, std::size_t width, std::string& out) {
  std::size_t put = 0;
  for (char c : field) {
    if (put == width) break;
    if (c == '*') {
      while (put < width) {
        out += '?';
        ++put;
      }
      break;
    }
    out += c;
    ++put;
  }
  out.append(width - put, ' ');
}

}  // namespace

bool HasDosWildcards(std::string_view pattern) {
  return pattern.find_first_of("*?") != std::string_view::npos;
}

std::string DosFcbForm(std::string_view nameOrPattern) {
  const std::string upper = DosUpper(nameOrPattern);
  const std::size_t dot = upper.find('.');
  std::string out;
  PutField(std::string_view(upper).substr(0, dot), 8, out);
  PutField(dot == std::string::npos ? std::string_view() : std::string_view(upper).substr(dot + 1), 3, out);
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
