// The characters of the screen, row by row, as code page 437 text: what the user was reading when
// the program stopped, so that it can be shown again once the terminal is handed back.
#pragma once

#include <string>
#include <vector>

#include "console/console.h"

namespace tessalum {

// Rows 1-25 of page 0, each without its trailing blanks; blank rows at the bottom are left out.
std::vector<std::string> ScreenText(Console& console);

}  // namespace tessalum
