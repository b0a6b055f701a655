// Strict UTF-8 encoding and decoding.
#include "cli/utf8_text.h"

#include <cstdint>

namespace tessalum {

namespace {

bool Continuation(uint8_t byte) { return (byte & 0xC0) == 0x80; }

// The length of the sequence a lead byte starts and the bits it carries; 0 for a byte that starts none.
int SequenceLength(uint8_t lead, char32_t& bits) {
  if (lead < 0x80) {
    bits = lead;
    return 1;
  }
  if (lead >= 0xC2 && lead <= 0xDF) {
    bits = lead & 0x1Fu;
    return 2;
  }
  if (lead >= 0xE0 && lead <= 0xEF) {
    bits = lead & 0x0Fu;
    return 3;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    bits = lead & 0x07u;
    return 4;
  }
  return 0;
}

// The smallest character each length may carry; anything below is an overlong form.
constexpr char32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};

}  // namespace

std::optional<std::size_t> DecodeUtf8(std::string_view text, std::u32string& codes) {
  codes.clear();
  std::size_t at = 0;
  while (at < text.size()) {
    char32_t code = 0;
    const int length = SequenceLength(static_cast<uint8_t>(text[at]), code);
    if (length == 0 || text.size() - at < static_cast<std::size_t>(length)) return at;
    for (int k = 1; k < length; ++k) {
      const auto byte = static_cast<uint8_t>(text[at + static_cast<std::size_t>(k)]);
      if (!Continuation(byte)) return at;
      code = (code << 6) | (byte & 0x3Fu);
    }
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return at;
    codes += code;
    at += static_cast<std::size_t>(length);
  }
  return std::nullopt;
}

}  // namespace tessalum
