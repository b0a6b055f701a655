// UTF-8 text for the command-line tools: encoding a Unicode character, and decoding bytes into
// characters. Decoding is strict: overlong forms, surrogates, values past U+10FFFF, stray
// continuation bytes and sequences cut short are all malformed, so no two byte strings decode to
// the same characters.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tessalum {

void EncodeUtf8(char32_t code, std::string& out);

// The characters of text into codes (replacing what it held). Nothing on success; otherwise the
// offset of the first byte of the malformed sequence, codes then holding the characters before it.
std::optional<std::size_t> DecodeUtf8(std::string_view text, std::u32string& codes);

}  // namespace tessalum
