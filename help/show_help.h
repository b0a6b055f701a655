// The help viewer: shows a plain text file in a framed window over the middle of the screen, keeps
// only the lines on show and an index of line starts, and reads lines again whenever the window
// moves. The index grows by one line at each keyboard poll while the viewer waits for a key. Esc
// closes the window and gives the screen under it back cell for cell; the mouse pointer is hidden
// while the viewer is open. The file is opened for reading only. A help file that cannot be opened
// gives a message that waits for the Space bar; a line that would outgrow the viewer's text storage
// closes the viewer with error number 14 left behind.
#pragma once

#include <cstdint>
#include <string>

#include "common/app_context.h"
#include "help/help_view.h"
#include "help/search_state.h"

namespace tessalum {

// The program opens the viewer with a text area of 15 rows by 68 columns in black on white.
inline constexpr int16_t kHelpWidth = 68;
inline constexpr int16_t kHelpRows = 15;
inline constexpr int16_t kHelpAttribute = 0x70;

void ShowHelp(AppContext& app, SearchState& search, const std::string& fileName, int16_t width,
              int16_t rows, int16_t attribute);

// The initial load of an opened view: lines 1 onwards into the rows until the window is full or a
// read leaves an error number (the end of the file): a file of k < rows lines leaves nextLine and
// lastLine at k + 2, with row k + 1 empty.
void LoadFirstPage(AppContext& app, HelpView& view);

}  // namespace tessalum
