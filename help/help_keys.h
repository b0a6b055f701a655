// The viewer's key table: Down, Page Down, Up, Page Up, Home, End, Left, Right, Ctrl+Left and F3
// (search); every other extended key does nothing, so the window is only redrawn.
#pragma once

#include <cstdint>

#include "common/app_context.h"
#include "help/help_view.h"
#include "help/search_state.h"

namespace tessalum {

// Acts on one extended key, given by its scan code.
void ActOnHelpKey(AppContext& app, SearchState& search, HelpView& view, uint8_t scanCode);

}  // namespace tessalum
