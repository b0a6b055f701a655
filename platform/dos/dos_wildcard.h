// DOS wildcard matching: a name and a pattern are both laid out in the 11 positions of a directory
// entry (8 for the base, 3 for the extension, padded with spaces); "*" fills the rest of its field
// with "?", and "?" matches any character there, padding included. Letters match without regard to
// case. As in DOS, "*" alone matches only names without an extension; "*.*" matches every name.
#pragma once

#include <string>
#include <string_view>

namespace tessalum {

bool HasDosWildcards(std::string_view pattern);

// The 11-position form of a name or pattern (upper case).
std::string DosFcbForm(std::string_view nameOrPattern);

bool DosWildcardMatches(std::string_view pattern, std::string_view name);
// The same with pattern and name already in their 11-position forms, for matching many names.
bool DosFcbFormsMatch(std::string_view fcbPattern, std::string_view fcbName);

}  // namespace tessalum
