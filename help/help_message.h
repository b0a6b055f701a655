// The help viewer's messages: a double-framed box of one or more lines at the top of the screen with
// its shadow, on the active page, which waits for one key of any kind and then gives the screen
// under it back. Its box is centred on column 40 and as wide as its longest line and a margin of two
// columns each side; a one-line box stands on rows 4-6.
#pragma once

#include <initializer_list>
#include <string_view>

#include "common/app_context.h"

namespace tessalum {

void ShowHelpMessage(AppContext& app, std::initializer_list<std::string_view> lines);

}  // namespace tessalum
