// UTF-8 encoding of a Unicode code point: the terminal's character encoding, and the text the
// command-line tools read and print.
#pragma once

#include <string>

namespace tessalum {

void AppendUtf8(char32_t code, std::string& out);
std::string Utf8(char32_t code);

}  // namespace tessalum
