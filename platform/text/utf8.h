// UTF-8, the terminal's character encoding and the text the command-line tools read and print:
// encoding a code point, and decoding one sequence or a whole text. Decoding is strict: overlong
// forms, surrogates, values past U+10FFFF, stray continuation bytes and sequences cut short are all
// malformed, so no two byte strings decode to the same characters.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tessalum {

void AppendUtf8(char32_t code, std::string& out);
std::string Utf8(char32_t code);

// What DecodeUtf8Sequence gives for bytes that are a well-formed start of a sequence cut short:
// more bytes may still complete it.
inline constexpr int kUtf8CutShort = -1;

// The sequence at the start of bytes: its length, with its character in code; 0 when the bytes (or
// an empty text) start no well-formed sequence; kUtf8CutShort when they end inside one.
int DecodeUtf8Sequence(std::string_view bytes, char32_t& code);

// The characters of text into codes (replacing what it held). Nothing on success; otherwise the
// offset of the first byte of the malformed sequence, codes then holding the characters before it.
std::optional<std::size_t> DecodeUtf8(std::string_view text, std::u32string& codes);

}  // namespace tessalum
