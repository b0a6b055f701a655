// The file-name entry: type, normalise, print again.
#include "panel/file_name_entry.h"

#include "common/panel_texts.h"
#include "console/mouse.h"
#include "console/text_output.h"
#include "panel/entry_field.h"
#include "panel/font_file_name.h"

namespace tessalum {

void EnterFileName(AppContext& app) {
  Console& console = app.console;
  const CellPosition anchor = app.anchors.fileNameValue;
  // A reference, so the assignment below changes the name that SaveFontFile later writes to.
  std::string& currentFileName = app.file.currentFileName;
  HideMouse(console);
  const std::string typed = TypeEntry(console, anchor, kFileNameFieldWidth);
  // Nine typed letters ABCDEFGHI become ABCDEFGH.LCF; an edit that gives no result also comes back
  // empty and keeps the name.
  if (!typed.empty()) currentFileName = NormaliseFontFileName(typed);
  MoveCursor(console, anchor.row, anchor.column);
  // 0x30 splits into foreground 0 (black) and background 3 (cyan).
  SetColours(console, kEntryExitAttribute & 0x0F, kEntryExitAttribute >> 4);
  PrintText(console, currentFileName + std::string(kFileNameTrailingBlanks, ' '));
  ShowMouse(console);
}

}  // namespace tessalum
