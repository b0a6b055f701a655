// Mouse services over the mouse driver: detection, the nesting pointer hide and show, the pointer
// units per text cell, and the poll that turns the pointer position and buttons into a text cell, a
// button (1 left, which wins over 2 right) and the highest-numbered hot zone holding the pointer.
// Until DetectMouse finds a driver every one of them does nothing.
#pragma once

#include <cstdint>

#include "console/console.h"
#include "console/window_rect.h"

namespace tessalum {

// Whether a mouse driver is installed and was reset; records mouse present.
bool DetectMouse(Console& console);
// Each hide needs one show before the pointer is visible again.
void HideMouse(Console& console);
void ShowMouse(Console& console);
// For a window that ignores the mouse (a notice, the font list, the help viewer, a field entry), as
// it closes: the reports that came while it was up leave the pointer where they put it and the
// buttons as they are, and no press or release among them reaches a later poll.
void ConsumeMouseReports(Console& console);
// Sets the pointer units per column (8 on an 80-column screen, else 16) and per row (8, or 7 on a
// tall screen of an EGA-class colour adapter under DOS 10 or later).
void MouseCellSize(Console& console);
// zones points at record 1; record k lies k - 1 records later; the low 8 bits of zoneCount give the
// number of records. row and column are set on every poll with a mouse; button and zone only while
// a button is down (zone 0 outside every record); without a mouse nothing changes.
void PollMouseZones(Console& console, const WindowRect* zones, int16_t zoneCount, int16_t& row,
                    int16_t& column, int16_t& button, int16_t& zone);

}  // namespace tessalum
