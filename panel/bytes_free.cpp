// Refreshing the free-space figure.
#include "panel/bytes_free.h"

#include "common/save_free_space_limit.h"
#include "console/mouse.h"
#include "console/text_output.h"
#include "dos/drive_queries.h"
#include "panel/format_grouped.h"

namespace tessalum {

// Shows a drive's free space at its panel anchor, in a colour that tells whether there is room to
// save. ShowBytesFree queries the drive, draws through ShowBytesFreeFigure and returns the very
// number shown.
uint8_t BytesFreeAttribute(int32_t freeBytes) {
  return RoomToSave(freeBytes) ? kFreeBytesAttribute : kLowFreeAttribute;
}

void ShowBytesFreeFigure(Console& console, const PanelAnchors& anchors, int32_t freeBytes) {
  std::string text = FormatGrouped(freeBytes);
  // Without the leading blanks the figure starts right at the anchor column.
  text.erase(0, text.find_first_not_of(' '));
  const uint8_t attribute = BytesFreeAttribute(freeBytes);
  HideMouse(console);
  MoveCursor(console, anchors.bytesFreeValue.row, anchors.bytesFreeValue.column);
  // Low four bits, then high four: 0x70 would give 0 and 7.
  SetColours(console, attribute & 0x0F, attribute >> 4);
  // The ten blanks wipe what a longer earlier figure left behind.
  PrintText(console, text + std::string(10, ' '));
  ShowMouse(console);
}

int32_t ShowBytesFree(Console& console, DosServices& dos, const PanelAnchors& anchors,
                      const std::string& drive) {
  const int32_t freeBytes = FreeDiskBytes(dos, drive);
  ShowBytesFreeFigure(console, anchors, freeBytes);
  return freeBytes;
}

}  // namespace tessalum
