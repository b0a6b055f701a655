// The program-wide state, built once by the program's entry and handed to the shell's procedures:
// the values every application part reaches (console and DOS services, shared tables, the FILE
// panel's values and anchors, the pop-up flag), plus the guide markers, the pick-and-paint state
// and the undo history of the editor, the font store with the copy a font file holds, the help
// search, the preview's text and the character the grid stands for, the directory to return to
// and the installed data folder.
// Everything the program keeps lives here or in the services; there is no other program state.
#pragma once

#include <string>

#include "common/app_context.h"
#include "editor/edit_state.h"
#include "editor/grid_history.h"
#include "editor/guide_markers.h"
#include "font/font_store.h"
#include "font/saved_font.h"
#include "help/search_state.h"
#include "preview/preview_window.h"
#include "shell/startup_path.h"

namespace tessalum {

struct Program : AppContext {
  Program(Console& consoleIn, DosServices& dosIn) : AppContext(consoleIn, dosIn) {}

  GuideMarkers markers;
  EditState edit;
  GridHistory history;
  FontStore fontStore;
  SavedFont savedFont;
  SearchState helpSearch;
  StartupPath startupPath;
  std::string dataFolder;  // Linux folder of the installed help text; empty for none
  PreviewState preview;
  // The character the grid's drawing was last recalled or saved as; none after [ New ] or a load.
  std::optional<int> gridCharacter;
};

}  // namespace tessalum
