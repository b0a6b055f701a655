// Strict UTF-8 decoding and plain encoding.
#include "cli/text_utf8.h"

#include <cstdint>

namespace tessalum {

namespace {

// The length of the sequence a lead byte opens, 0 for a byte that cannot open one.
int SequenceLength(uint8_t lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;  // a continuation byte, an overlong two-byte lead (C0, C1) or beyond U+10FFFF
}

// The smallest code point each length may carry, so that overlong forms are refused.
constexpr char32_t kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};

}  // namespace

Utf8Decoding DecodeUtf8Text(std::string_view bytes) {
  Utf8Decoding result;
  result.text.reserve(bytes.size());
  std::size_t at = 0;
  while (at < bytes.size()) {
    const uint8_t lead = static_cast<uint8_t>(bytes[at]);
    const int length = SequenceLength(lead);
    bool good = length > 0 && at + static_cast<std::size_t>(length) <= bytes.size();
    char32_t code = length == 1 ? lead : static_cast<char32_t>(lead & (0x7F >> length));
    for (int k = 1; good && k < length; ++k) {
      const uint8_t next = static_cast<uint8_t>(bytes[at + static_cast<std::size_t>(k)]);
      good = (next & 0xC0) == 0x80;
      code = (code << 6) | (next & 0x3F);
    }
    if (good) good = code >= kLeast[length] && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
    if (!good) {
      result.valid = false;
      result.badOffset = at;
      result.text.clear();
      return result;
    }
    result.text.push_back(code);
    at += static_cast<std::size_t>(length);
  }
  return result;
}

void AppendUtf8Text(char32_t code, std::string& out) {
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (code >> 18)));
    out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

}  // namespace tessalum
