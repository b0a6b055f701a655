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

RectBuffer SavePopupBackground(AppContext& app) {
  Console& console = app.console;
  const PopupArea area = PopupAreaOf(app.tables.zoneTable);
  RectBuffer saved(static_cast<std::size_t>(CellCount(area.top, area.left, area.bottom, area.right)) + 1, 0);
  HideMouse(console);
  SaveRect(console, area.top, area.left, area.bottom, area.right, saved);
  app.popup.popupSaved = true;
  ShowMouse(console);
  return saved;
}

void RestorePopupBackground(AppContext& app, const RectBuffer& saved) {
  Console& console = app.console;
  const PopupArea area = PopupAreaOf(app.tables.zoneTable);
  HideMouse(console);
  if (app.popup.popupSaved) {
    RestoreRect(console, area.top, area.left, area.bottom, area.right, saved);
    app.popup.popupSaved = false;
  }
  ShowMouse(console);
}

}  // namespace tessalum
