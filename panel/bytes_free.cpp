// Refreshing the free-space figure.
#include "panel/bytes_free.h"

#include "common/save_free_space_limit.h"
#include "console/mouse.h"
#include "console/text_output.h"
#include "dos/drive_queries.h"
#include "panel/format_grouped.h"

namespace tessalum {

uint8_t BytesFreeAttribute(int32_t freeBytes) {
  return RoomToSave(freeBytes) ? kFreeBytesAttribute : kLowFreeAttribute;
}

void ShowBytesFree(Console& console, DosServices& dos, const PanelAnchors& anchors,
                   const std::string& drive, int32_t& freeBytes) {
  freeBytes = FreeDiskBytes(dos, drive);
  std::string text = FormatGrouped(freeBytes);
  text.erase(0, text.find_first_not_of(' '));
  const uint8_t attribute = BytesFreeAttribute(freeBytes);
  HideMouse(console);
  MoveCursor(console, anchors.bytesFreeValue.row, anchors.bytesFreeValue.column);
  SetColours(console, attribute & 0x0F, attribute >> 4);
  PrintText(console, text + std::string(10, ' '));
  ShowMouse(console);
}

}  // namespace tessalum
