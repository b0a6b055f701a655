// The character strip beside the "Character : " label: the 26 characters of the current page, the
// stored ones in yellow. Redrawing can first move on to the next page (3 wraps to 1).
#pragma once

#include <cstdint>

#include "common/app_context.h"
#include "font/font_store.h"

namespace tessalum {

inline constexpr uint8_t kStripAttribute = 0x30;        // black on cyan
inline constexpr uint8_t kStoredStripAttribute = 0x3E;  // yellow on cyan
inline constexpr uint16_t kStripDelay = 500;

// Whether the strip shows the page it shows or first moves on to the next.
enum class StripPage {
  kSame,
  kNext,
};

// Prints the page at the character value anchor, then marks each stored character, waits 500 delay
// units; the pointer is hidden meanwhile.
void RedrawCharacterStrip(AppContext& app, const FontStore& store, StripPage which);

}  // namespace tessalum
