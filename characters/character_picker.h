// Waiting for the user to choose a character for Save, Recall or Erase: a left click on one of the
// 26 strip cells picks the character shown there; Esc gives up. Other keys, right clicks and
// clicks elsewhere are ignored, and the page does not change while picking.
#pragma once

#include <cstdint>
#include <optional>

#include "common/app_context.h"

namespace tessalum {

// The character index (1-78) of the pick; nothing after Esc.
std::optional<int16_t> PickCharacter(AppContext& app);

}  // namespace tessalum
