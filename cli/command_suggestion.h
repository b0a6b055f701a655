// The command a mistyped first argument most likely meant: a word within two letters of a command
// (a letter left out, added, changed, or two neighbours swapped, each counting one) names it, so
// that "tessalum rendr" is a usage error that says "did you mean 'render'?" instead of starting
// the editor with a new font RENDR.LCF.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace tessalum {

// The nearest of the names within two letters of word (the first of equally near ones); nothing
// when none is, or when word is one of them.
std::optional<std::string_view> NearestName(std::string_view word, std::span<const std::string_view> names);

}  // namespace tessalum
