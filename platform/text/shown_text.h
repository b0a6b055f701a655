// Text from files and the command line made safe to show on a terminal: every control character (C0,
// DEL and the C1 range U+0080 to U+009F) and every byte that is not part of well-formed UTF-8 is
// written as an escape (\t, \n, \r, \e, or \xNN for a byte, \u0085 for a C1 character), so that a
// name or a text cannot move the cursor, retitle or clear the terminal, or switch its character sets.
// Everything else, backslashes included, stays as it is.
#pragma once

#include <string>
#include <string_view>

namespace tessalum {

std::string ShownText(std::string_view text);

}  // namespace tessalum
