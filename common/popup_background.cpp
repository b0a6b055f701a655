// The pop-up background save: a resized buffer of the area's cells, and the single flag that allows
// exactly one restore per save.
#include "common/popup_background.h"

#include "console/mouse.h"

namespace tessalum {

PopupArea PopupAreaOf(const ZoneTable& zones) {
  const WindowRect& panel = zones[zone::kFilePanel];
  return {static_cast<int16_t>(panel.top - 1), static_cast<int16_t>(panel.left - 1),
          static_cast<int16_t>(panel.bottom + 2), static_cast<int16_t>(panel.right + 3)};
}

void PopupBackground(AppContext& app, RectBuffer& buffer, int16_t mode) {
  Console& console = app.console;
  HideMouse(console);
  const PopupArea area = PopupAreaOf(app.tables.zoneTable);
  if (mode == kPopupSave) {
    // Cells 0 to n: one more than the area holds, as the buffer is dimensioned from 0 to n.
    const uint16_t cells = CellCount(area.top, area.left, area.bottom, area.right);
    buffer.assign(static_cast<std::size_t>(cells) + 1, 0);
    SaveRect(console, area.top, area.left, area.bottom, area.right, buffer);
    app.popup.popupSaved = true;
  } else if (mode == kPopupRestore && app.popup.popupSaved) {
    RestoreRect(console, area.top, area.left, area.bottom, area.right, buffer);
    app.popup.popupSaved = false;
  }
  ShowMouse(console);
}

}  // namespace tessalum
