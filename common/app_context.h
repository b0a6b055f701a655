// The program-wide values every application part reaches besides its own: the console and DOS
// services, the shared tables, the FILE panel's values and anchors and the pop-up save flag. Owned by the program for the whole run and passed by reference; the shell's
// Program extends it with the state of the editor, the font store and the help search.
#pragma once

#include <cstdint>

#include "common/file_context.h"
#include "common/panel_anchors.h"
#include "common/popup_state.h"
#include "common/shared_tables.h"
#include "console/console.h"
#include "dos/dos_services.h"

namespace tessalum {

struct AppContext {
  AppContext(Console& consoleIn, DosServices& dosIn) : console(consoleIn), dos(dosIn) {}

  Console& console;
  DosServices& dos;
  SharedTables tables;
  FileContext file;
  PanelAnchors anchors;
  PopupState popup;
};

}  // namespace tessalum
