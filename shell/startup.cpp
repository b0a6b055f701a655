// The start-up sequence, in the order the screen is built.
#include "shell/startup.h"

#include <string>

#include "console/delay.h"
#include "console/direct_output.h"
#include "console/text_output.h"
#include "editor/edit_window.h"
#include "editor/palette_window.h"
#include "panel/file_panel.h"
#include "shell/main_event_loop.h"
#include "shell/program_end.h"
#include "shell/startup_font.h"
#include "shell/title_screen.h"

namespace tessalum {

namespace {

// Carries the program from its shared tables to its end: BuildStartScreen sets up state and screen
// together, and StartUp adds the font and runs the main loop. Steps feed later ones, so their
// order matters: the drawn FILE panel returns the anchors whose labels go into the zone table.
// StartUp does not return; the end travels as a thrown ProgramEnd.
void BuildTables(SharedTables& tables) {
  LoadBuiltInZones(tables.zoneTable);
  ComputePaletteOrigin(tables);
  LoadPalette(tables.palette);
}

}  // namespace

void FillBackground(Program& program) {
  const std::string shades(80, '\xB0');
  for (int16_t row = 1; row <= 25; ++row) {
    MoveCursor(program.console, row, 1);
    PrintAtCursor(program.console, shades, 0x30);
    Delay(program.console, kBackgroundRowDelay);
  }
}

void BuildStartScreen(Program& program) {
  Console& console = program.console;
  BuildTables(program.tables);
  program.file = FileContext{};
  ClearScreen(console);
  ShowCursor(console, false);
  TitleScreen(console);
  FillBackground(program);
  program.markers = StartGuideMarkers(program.tables);
  FillLcfConstants(program.tables);
  program.tables.characterPage = NextCharacterPage(program.tables.characterPage);
  DrawPaletteWindow(console, program.tables);
  program.file = StartFileContext(program.dos);
  program.anchors = DrawFilePanel(console, program.tables, program.file);
  // Kept before the user can change the panel's path, because QuitProgram goes back to this
  // directory.
  program.startupPath.Keep(program.file.currentPath);
  DrawEditWindow(console, program.tables, program.markers);
  BuildZoneTable(program.tables.zoneTable, program.anchors.Labels());
}

void StartUp(Program& program, const std::string& fontPath, const std::optional<ForeignFont>& foreign) {
  BuildStartScreen(program);
  if (foreign) {
    program.savedFont.Keep(program.fontStore);  // empty: the imported font is not saved yet
    OpenForeignStartupFont(program, fontPath, *foreign);
  } else {
    LoadStartupFont(program, fontPath);
    // Keeping the copy after the load makes the font just read count as unchanged; the foreign
    // branch keeps it before, so its font counts as changed.
    program.savedFont.Keep(program.fontStore);
  }
  MainEventLoop(program);
  QuitProgram(program);
}

}  // namespace tessalum
