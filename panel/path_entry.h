// Typing a path over the path value. Short entries are completed first: a drive letter alone
// (D becomes D:\), a drive and colon (D: becomes D:\) and a path from the root (\FONTS becomes
// C:\FONTS on the drive of the current path). The entry becomes the current directory of its
// drive; the current drive itself never changes. After a change the current path is the full name
// of that directory as DOS gives it, so a relative entry (FONTS, D:FONTS) is kept with its drive
// and root too, and the free-space figure is that drive's. A change that fails shows a notice and
// leaves the path and the free-space figure as they were; a blank entry changes nothing. A folder
// named from outside the program is made the path in the same way, without typing.
#pragma once

#include <cstdint>
#include <string>

#include "common/app_context.h"

namespace tessalum {

// Makes path the current directory of its drive: true when it did. On failure shows notice 7 (path
// not found) or notice 8 (any other failure, naming path's first character as the drive).
bool SetDirectory(AppContext& app, const std::string& path);

// Changes app.file.currentPath and app.file.freeBytes. Called with the mouse pointer shown; hides
// it while working and shows it again.
void ChangePath(AppContext& app);

// A full directory name (drive, colon, path from the root) made the panel's path without typing,
// as an accepted entry is: it becomes the current directory of its drive, then the current path
// with the path value and the free-space figure shown again. Shows no notice: when the directory
// cannot be made current the result is false and the path and the figure stay as they were.
bool MovePanelPath(AppContext& app, const std::string& path);

}  // namespace tessalum
