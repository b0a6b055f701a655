// The main loop: the zone dispatch table and the order of a pass.
#include "shell/main_event_loop.h"

#include <string>

#include "console/keyboard.h"
#include "console/mouse.h"
#include "console/text_output.h"
#include "editor/edit_state.h"
#include "editor/pick_and_paint.h"
#include "editor/stroke_line.h"
#include "shell/grid_steps.h"
#include "shell/key_commands.h"
#include "shell/zone_operations.h"

namespace tessalum {

namespace {

constexpr int16_t kLeftButton = 1;
constexpr int16_t kRightButton = 2;
constexpr int16_t kYellow = 14;

// The start code shown highlighted, yellow on the cyan the palette window left behind.
void HighlightStartCode(Program& program) {
  const EditState& edit = program.edit;
  MoveCursor(program.console, edit.paletteHighlight.row, edit.paletteHighlight.column);
  SetColours(program.console, kYellow);
  PrintText(program.console, std::string(1, static_cast<char>(edit.currentCode)));
}

// Zones whose left-button operation draws or does nothing, so that a drag goes on across them.
bool DragGoesOnOver(int16_t zone) {
  return zone == 0 || zone == zone::kPalette || zone == zone::kEditGrid || zone == zone::kFilePanel ||
         (zone >= zone::kFirstStripCell && zone <= zone::kLastStripCell);
}

// The grid cells between the drag's last cell and the pointer's, which a fast drag jumped over.
void PaintLineOfDrag(Program& program, const LoopState& loop) {
  if (!loop.dragFrom) return;
  const WindowRect& grid = program.tables.zoneTable[zone::kEditGrid];
  for (const CellPosition cell : CellsBetween(*loop.dragFrom, {loop.pointerRow, loop.pointerColumn}))
    if (grid.Contains(cell.row, cell.column)) PaintInStroke(program, cell.row, cell.column);
}

}  // namespace

void RunZoneOperation(Program& program, LoopState& loop) {
  Console& console = program.console;
  switch (loop.zone) {
    case zone::kPalette:
      PickCode(console, program.tables, program.edit, loop.pointerRow, loop.pointerColumn);
      break;
    case zone::kEditGrid: PaintInStroke(program, loop.pointerRow, loop.pointerColumn); break;
    case zone::kPathLabel: ClickPathLabel(program); break;
    case zone::kFileNameLabel: ClickFileNameLabel(program); break;
    case zone::kCharacterLabel: ClickCharacterLabel(program); break;
    case zone::kSaveCharacter: ClickSaveCharacter(program); break;
    case zone::kRecallCharacter: ClickRecallCharacter(program); break;
    case zone::kNewCharacter: ClickNewCharacter(program); break;
    case zone::kEraseCharacter: ClickEraseCharacter(program); break;
    case zone::kSaveFile: ClickSaveFile(program); break;
    case zone::kLoadFile: ClickLoadFile(program); break;
    case zone::kHelp: OpenHelp(program); break;
    case zone::kQuit:
      if (RequestQuit(program)) loop.running = false;
      break;
    default: break;  // the FILE panel itself and the character strip cells
  }
}

void MainLoopPass(Program& program, LoopState& loop) {
  ZoneTable& zones = program.tables.zoneTable;
  PollMouseZones(program.console, zones.First(), kZoneCount, loop.pointerRow, loop.pointerColumn,
                 loop.button, loop.zone);
  if (loop.button != kLeftButton) EndStroke(program);
  if (loop.button == kRightButton) OpenHelp(program);
  if (loop.button == kLeftButton) {
    PaintLineOfDrag(program, loop);
    if (loop.zone != 0) RunZoneOperation(program, loop);
    const bool goesOn = DragGoesOnOver(loop.zone);
    loop.dragFrom = goesOn ? std::optional<CellPosition>({loop.pointerRow, loop.pointerColumn}) : std::nullopt;
  } else {
    loop.dragFrom.reset();
  }

  if (HandleKey(program, ReadKeyNoWait(program.console))) loop.running = false;

  loop.button = 0;
  loop.zone = 0;
}

void MainEventLoop(Program& program) {
  program.edit = StartEditState(program.tables);
  HighlightStartCode(program);
  LoopState loop;
  ShowMouse(program.console);
  while (loop.running) MainLoopPass(program, loop);
}

}  // namespace tessalum
