// UTF-8 text for the command-line tools: decoding bytes into characters (encoding is AppendUtf8,
// platform/pc/utf8.h). Decoding is strict: overlong forms, surrogates, values past U+10FFFF, stray
// continuation bytes and sequences cut short are all malformed, so no two byte strings decode to
// the same characters.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tessalum {

// The characters of text into codes (replacing what it held). Nothing on success; otherwise the
// offset of the first byte of the malformed sequence, codes then holding the characters before it.
std::optional<std::size_t> DecodeUtf8(std::string_view text, std::u32string& codes);

}  // namespace tessalum
