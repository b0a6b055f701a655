// UTF-8 encoding and strict decoding.
#include "platform/text/utf8.h"

#include <algorithm>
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

void AppendUtf8(char32_t code, std::string& out) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

std::string Utf8(char32_t code) {
  std::string text;
  AppendUtf8(code, text);
  return text;
}

int DecodeUtf8Sequence(std::string_view bytes, char32_t& code) {
  if (bytes.empty()) return 0;
  const int length = SequenceLength(static_cast<uint8_t>(bytes[0]), code);
  if (length == 0) return 0;
  const std::size_t available = std::min(bytes.size(), static_cast<std::size_t>(length));
  // A byte that cannot continue the sequence makes it malformed even before it is complete.
  for (std::size_t k = 1; k < available; ++k) {
    const auto byte = static_cast<uint8_t>(bytes[k]);
    if (!Continuation(byte)) return 0;
    code = (code << 6) | (byte & 0x3Fu);
  }
  if (available < static_cast<std::size_t>(length)) return kUtf8CutShort;
  if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

std::optional<std::size_t> DecodeUtf8(std::string_view text, std::u32string& codes) {
  codes.clear();
  std::size_t at = 0;
  while (at < text.size()) {
    char32_t code = 0;
    const int length = DecodeUtf8Sequence(text.substr(at), code);
    if (length <= 0) return at;
    codes += code;
    at += static_cast<std::size_t>(length);
  }
  return std::nullopt;
}

}  // namespace tessalum
