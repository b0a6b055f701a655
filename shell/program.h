// The program-wide state, built once by the program's entry and handed to the shell's procedures:
// the console and DOS services, the shared tables, the FILE panel's values and anchors, the guide
// markers and the pick-and-paint state of the editor, the directory to return to, and the delay
// calibration. Everything the program keeps lives here or in
// the services; there is no other program state.
#pragma once

#include <cstdint>

#include "console/console.h"
#include "dos/dos_services.h"
#include "editor/edit_state.h"
#include "editor/guide_markers.h"
#include "panel/file_context.h"
#include "panel/panel_anchors.h"
#include "shell/shared_tables.h"
#include "shell/startup_path.h"

namespace tessalum {

struct Program {
  Program(Console& consoleIn, DosServices& dosIn) : console(consoleIn), dos(dosIn) {}

  Console& console;
  DosServices& dos;
  SharedTables tables;
  FileContext file;
  PanelAnchors anchors;
  GuideMarkers markers;
  EditState edit;
  StartupPath startupPath;
  uint32_t delayCalibration = 0;
};

}  // namespace tessalum
