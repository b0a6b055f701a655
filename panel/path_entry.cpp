// The path entry: type, complete, change directory, refresh the free space and the path value.
#include "panel/path_entry.h"

#include <algorithm>

#include "common/notice.h"
#include "common/panel_texts.h"
#include "console/mouse.h"
#include "console/text_output.h"
#include "dos/dos_error.h"
#include "dos/drive_queries.h"
#include "dos/file_operations.h"
#include "panel/bytes_free.h"
#include "panel/entry_field.h"
#include "panel/path_field.h"

namespace tessalum {

namespace {

constexpr char kBackslash = '\\';
constexpr char kColon = ':';

// Fills in what a short entry leaves out; the drive of a path from the root is the current path's.
std::string CompleteEntry(DosServices& dos, std::string text, const std::string& currentPath) {
  const std::string drive = currentPath.substr(0, 2);
  if (text.size() == 1) {
    if (DriveExists(dos, text)) text += ":\\";
  } else if (text.size() == 2) {
    if (text[1] == kColon) {
      text += kBackslash;
    } else if (text[0] == kBackslash) {
      text.insert(0, drive);
    }
  }
  if (!text.empty() && text[0] == kBackslash) text.insert(0, drive);
  return text;
}

// The full name of the directory an accepted entry made current: the drive it names (the current
// drive when it names none), a colon and that drive's current directory. The entry itself stands
// when the directory cannot be read back.
std::string FullPath(DosServices& dos, const std::string& entry) {
  const std::string drive = entry.size() >= 2 && entry[1] == kColon
                                ? entry.substr(0, 1)
                                : std::string(1, CurrentDriveLetter(dos));
  const std::string directory = CurrentDirectory(dos, drive);
  return directory.empty() ? entry : drive + kColon + directory;
}

// Blanks over the typed entry, then the cursor to the start of the next row. The line end is a
// cursor move, not printed, so on the bottom row it leaves the cursor where it is instead of
// scrolling the screen.
void WipeEntry(Console& console, CellPosition anchor, std::size_t length) {
  MoveCursor(console, anchor.row, anchor.column);
  SetColours(console, kEntryExitAttribute & 0x0F, kEntryExitAttribute >> 4);
  PrintText(console, std::string(std::min(length, kPathFieldWidth), ' '));
  MoveCursor(console, static_cast<int16_t>(anchor.row + 1), 1);
}

// After the entry was made current: the full path becomes currentPath and the free-space figure
// is its drive's.
void TakePath(AppContext& app, const std::string& entry) {
  const std::string path = FullPath(app.dos, entry);
  app.file.freeBytes = ShowBytesFree(app.console, app.dos, app.anchors, path);
  app.file.currentPath = path;
}

}  // namespace

bool SetDirectory(AppContext& app, const std::string& path) {
  const char drive = path.empty() ? ' ' : path[0];
  ChangeDirectory(app.dos, path);
  if (!ErrorOccurred(app.dos)) return true;
  if (GetErrorNumber(app.dos) == dos_error::kPathNotFound) {
    ShowNotice(app, NoticeCode::kPathNotFound);
  } else {
    ShowNotice(app, NoticeCode::kUnableToReadDrive, drive);
  }
  return false;
}

void ChangePath(AppContext& app) {
  Console& console = app.console;
  const CellPosition anchor = app.anchors.pathValue;
  HideMouse(console);
  const std::string entry = TypeEntry(console, anchor, kPathFieldWidth);
  if (!entry.empty()) {
    const std::string path = CompleteEntry(app.dos, entry, app.file.currentPath);
    if (SetDirectory(app, path)) TakePath(app, path);
    // A full path can be shorter than what was typed (C:\WORK\ gives C:\WORK), so the entry is
    // wiped whatever the outcome.
    WipeEntry(console, anchor, entry.size());
  }
  ShowPathValue(console, app.anchors, app.file.currentPath);
  ShowMouse(console);
}

bool MovePanelPath(AppContext& app, const std::string& path) {
  ChangeDirectory(app.dos, path);
  if (ErrorOccurred(app.dos)) return false;
  Console& console = app.console;
  HideMouse(console);
  TakePath(app, path);
  // The path shown before may be longer than the new one.
  MoveCursor(console, app.anchors.pathValue.row, app.anchors.pathValue.column);
  SetColours(console, kEntryExitAttribute & 0x0F, kEntryExitAttribute >> 4);
  PrintText(console, std::string(kPathFieldWidth, ' '));
  ShowPathValue(console, app.anchors, app.file.currentPath);
  ShowMouse(console);
  return true;
}

}  // namespace tessalum
