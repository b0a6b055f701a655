// Saving and restoring the screen under a pop-up (the notice box, the font-file list): the area is
// the FILE panel (hot zone 3) with its frame and drop shadow, one row above to two rows below and
// one column left to three columns right. A save hands back the area's cells and marks a restore as
// due (PopupState::popupSaved); a restore puts them back once and clears the mark, so a restore
// without a pending save changes nothing. Both hide the pointer while they work.
#pragma once

#include <cstdint>

#include "common/app_context.h"
#include "console/rect_save.h"

namespace tessalum {

struct PopupArea {
  int16_t top, left, bottom, right;
};

// The area a pop-up saves, from hot zone 3.
PopupArea PopupAreaOf(const ZoneTable& zones);

// The cells of the area, 0 to n: one more than the area holds, as the buffer is dimensioned from 0
// to n.
RectBuffer SavePopupBackground(AppContext& app);
void RestorePopupBackground(AppContext& app, const RectBuffer& saved);

}  // namespace tessalum
