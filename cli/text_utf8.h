// UTF-8 for the command-line tools: decoding the text a user typed, strictly (a truncated sequence,
// a stray continuation byte, an overlong form, a surrogate or a code above U+10FFFF is refused, with
// the offset of the byte where it starts), and encoding code points for standard output.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tessalum {

struct Utf8Decoding {
  std::u32string text;
  bool valid = true;
  std::size_t badOffset = 0;  // where the first malformed sequence starts, when not valid
};

Utf8Decoding DecodeUtf8Text(std::string_view bytes);

// Appends the UTF-8 bytes of code (which must be a Unicode scalar value).
void AppendUtf8Text(char32_t code, std::string& out);

}  // namespace tessalum
