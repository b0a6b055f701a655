// The "Match not found!" window: the viewer's message box over rows 4-6 (help_message.h), which
// waits for one key of any kind and then gives the screen under it back.
#pragma once

#include <string_view>

#include "common/app_context.h"

namespace tessalum {

inline constexpr std::string_view kMatchNotFound = "Match not found!";

void ShowMatchNotFound(AppContext& app);

}  // namespace tessalum
