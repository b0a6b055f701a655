// Saving and restoring the screen under a pop-up (the notice box, the font-file list): the area is
// the FILE panel (hot zone 3) with its frame and drop shadow, one row above to two rows below and
// one column left to three columns right. Mode 1 saves it into the caller's buffer and sets
// PopupSaved; mode 2 puts it back once and clears the flag; any other mode only hides and shows the
// pointer. A restore without a pending save changes nothing.
#pragma once

#include <cstdint>

#include "common/app_context.h"
#include "console/rect_save.h"

namespace tessalum {

inline constexpr int16_t kPopupSave = 1;
inline constexpr int16_t kPopupRestore = 2;

struct PopupArea {
  int16_t top, left, bottom, right;
};

// The area a pop-up saves, from hot zone 3.
PopupArea PopupAreaOf(const ZoneTable& zones);

void PopupBackground(AppContext& app, RectBuffer& buffer, int16_t mode);

}  // namespace tessalum
