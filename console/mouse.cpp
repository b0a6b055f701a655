// Mouse services over the mouse driver.
#include "console/mouse.h"

namespace tessalum {

void DetectMouse(Console&, int16_t& status) { status = 0; }
void HideMouse(Console&) {}
void ShowMouse(Console&) {}
void MouseCellSize(Console&) {}
void PollMouseZones(Console&, const WindowRect*, int16_t, int16_t&, int16_t&, int16_t&, int16_t&) {}

}  // namespace tessalum
