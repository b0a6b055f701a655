// The four buttons of the character bar. Save copies the edit grid's cells (characters and
// attributes) into a chosen slot, asking before it replaces a stored one; Recall writes a stored
// slot back onto the grid; Erase empties a slot and keeps its cells; New blanks the grid. Recall
// and Erase of an empty slot show the "NOT Saved" notice. Save, Recall and Erase end with the bar
// and the strip redrawn; New touches neither the store nor the strip.
#pragma once

#include <optional>

#include "common/app_context.h"
#include "font/font_store.h"

namespace tessalum {

inline constexpr uint16_t kNewCharacterDelay = 1000;
inline constexpr uint8_t kBlankGridAttribute = 0x00;

// Each answers the index 1-78 of the character the grid's drawing was stored as or recalled from;
// nothing when the user gave up, declined to replace a stored character or picked an empty one.
std::optional<int> SaveCharacter(AppContext& app, FontStore& store);
std::optional<int> RecallCharacter(AppContext& app, const FontStore& store);
void NewCharacter(AppContext& app);
void EraseCharacter(AppContext& app, FontStore& store);

}  // namespace tessalum
