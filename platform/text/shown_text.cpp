// Escaping the control characters and malformed bytes of a text.
#include "platform/text/shown_text.h"

#include <cstdint>
#include <cstdio>

#include "platform/text/utf8.h"

namespace tessalum {

namespace {

void AppendEscape(char32_t code, bool isByte, std::string& out) {
  switch (code) {
    case '\t': out += "\\t"; return;
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case 0x1B: out += "\\e"; return;
    default: break;
  }
  char escape[8];
  std::snprintf(escape, sizeof escape, isByte ? "\\x%02X" : "\\u%04X", static_cast<unsigned>(code));
  out += escape;
}

}  // namespace

std::string ShownText(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  while (!text.empty()) {
    char32_t code = 0;
    const int length = DecodeUtf8Sequence(text, code);
    if (length <= 0) {
      // Made unsigned first: a sign-extended 0xFF would print as FFFFFFFF and be cut off by the
      // buffer.
      AppendEscape(static_cast<uint8_t>(text.front()), true, shown);
      // Only this byte is given up, so C3 41 gives \xC3 and then A.
      text.remove_prefix(1);
      continue;
    }
    if (code < 0x20 || code == 0x7F) AppendEscape(code, true, shown);
    else if (code >= 0x80 && code <= 0x9F)
      AppendEscape(code, false, shown);
    else
      shown.append(text.substr(0, static_cast<std::size_t>(length)));
    text.remove_prefix(static_cast<std::size_t>(length));
  }
  return shown;
}

}  // namespace tessalum
