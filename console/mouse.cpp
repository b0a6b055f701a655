// Mouse services over the mouse driver (interrupt 0x33 functions 0-3).
#include "console/mouse.h"

#include "console/screen_geometry.h"
#include "console/video_detection.h"
#include "platform/pc/memory_map.h"

namespace tessalum {

// Stores only the low byte of the driver's status, so -1 becomes 255 and 0 stays 0; the other
// functions here test that byte for non-zero before they reach the driver.
bool DetectMouse(Console& console) {
  // An interrupt vector with segment 0 points at no driver: calling it would crash a real PC.
  const bool vectorSet = console.pc.memory.PeekWord(bda::kMouseVectorSegment) != 0;
  const int16_t status = vectorSet ? console.pc.mouse.Reset() : int16_t{0};  // -1 installed, 0 not
  console.mouse.present = static_cast<uint8_t>(status & 0xFF);
  return status != 0;
}

void HideMouse(Console& console) {
  if (console.mouse.present != 0) console.pc.mouse.Hide();
}

void ShowMouse(Console& console) {
  if (console.mouse.present != 0) console.pc.mouse.Show();
}

void ConsumeMouseReports(Console& console) {
  if (console.mouse.present != 0) console.pc.mouse.Consume();
}

// EnsureVideo comes first because the row height depends on the detected screen base and adapter
// kind.
void MouseCellSize(Console& console) {
  EnsureVideo(console);
  console.mouse.cellWidth = console.pc.video.GetMode().columns == 80 ? 8 : 16;
  const bool tallColourScreen = console.video.screenBase != 0xB000 && console.video.videoKind >= VideoKind::kEgaMonochrome &&
                                console.pc.memory.Peek(bda::kRows) > 42 &&
                                (console.pc.dos.Version() & 0xFF) >= 10;
  console.mouse.cellHeight = tallColourScreen ? 7 : 8;
}

void PollMouseZones(Console& console, const WindowRect* zones, int16_t zoneCount, int16_t& row,
                    int16_t& column, int16_t& button, int16_t& zone) {
  if (console.mouse.present == 0) return;
  // Worked out again on each poll, so the divisions below follow a change of screen mode.
  MouseCellSize(console);
  const MouseReport report = console.pc.MouseQuery();
  // The driver's coordinates are unsigned words.
  const auto x = static_cast<uint16_t>(report.x);
  const auto y = static_cast<uint16_t>(report.y);
  // Units count from 0 and cells from 1: with 8 units per column, x = 632 gives 632 / 8 + 1 =
  // column 80.
  row = static_cast<int16_t>(y / console.mouse.cellHeight + 1);
  column = static_cast<int16_t>(x / console.mouse.cellWidth + 1);
  int16_t held = 0;
  if ((report.buttons & 1) != 0) {
    held = 1;
  } else if ((report.buttons & 2) != 0) {
    held = 2;
  } else {
    // Row and column are already set here, but button and zone keep the caller's old values, so a
    // caller must clear them before polling to notice that nothing is held.
    return;
  }
  const auto r = static_cast<uint16_t>(row);
  const auto c = static_cast<uint16_t>(column);
  int16_t found = 0;
  // Counting down lets the later record win where zones overlap; a count of 256 masks to 0 and
  // searches none.
  for (int k = zoneCount & 0xFF; k >= 1 && zones != nullptr; --k) {
    const WindowRect& record = zones[k - 1];
    if (static_cast<uint16_t>(record.top) <= r && r <= static_cast<uint16_t>(record.bottom) &&
        static_cast<uint16_t>(record.left) <= c && c <= static_cast<uint16_t>(record.right)) {
      // A negative id reports the record's own number k; an id of 0 looks the same as no hit.
      found = record.id < 0 ? static_cast<int16_t>(k) : record.id;
      break;
    }
  }
  button = held;
  zone = found;
}

}  // namespace tessalum
