// Waiting for the user to choose a character for Save, Recall or Erase: a left click on one of the
// 26 strip cells picks the character shown there; Esc gives up. Other keys, right clicks and
// clicks elsewhere are ignored, and the page does not change while picking.
#pragma once

#include <cstdint>

#include "common/app_context.h"

namespace tessalum {

// True with the character index (1-78) of the pick; false after Esc.
bool PickCharacter(AppContext& app, int16_t& index);

}  // namespace tessalum
