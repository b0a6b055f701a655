// The prompts over the character button bar while a character operation waits: Save, Recall and
// Erase cover the whole bar with "Choose Character to <verb><separator>Esc aborts" (38 columns
// each, exactly the bar's width); New only lights up its own "[ New ]". RestoreCharacterButtonBar
// prints the bar again when the operation ends.
#pragma once

#include <cstdint>

#include "common/app_context.h"

namespace tessalum {

enum class CharacterPrompt {
  kSave,
  kRecall,
  kNew,
  kErase,
};

inline constexpr uint8_t kBarAttribute = 0x30;        // black on cyan
inline constexpr uint8_t kPromptAttribute = 0x3F;     // bright white on cyan
inline constexpr uint8_t kPromptKeyAttribute = 0x3E;  // yellow on cyan

void ShowCharacterPrompt(AppContext& app, CharacterPrompt prompt);

// The character button bar at its anchor in 0x30, the pointer hidden.
void RestoreCharacterButtonBar(AppContext& app);

}  // namespace tessalum
