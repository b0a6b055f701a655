// The marker and arrow key tables and the key dispatch.
#include "shell/key_commands.h"

#include "console/keyboard.h"
#include "console/text_output.h"
#include "editor/grid_shift.h"
#include "editor/marker_moves.h"
#include "shell/grid_steps.h"
#include "shell/zone_operations.h"

namespace tessalum {

// Turns a key string into at most one command: its length picks the ordinary or the extended
// handler. Marker and arrow keys are looked up in tables, tested against the current markers, and
// then either carried out or passed to RefuseKey. Only the extended path can report that the
// program ends.
const MarkerKey kMarkerKeys[12] = {
    {'a', 'A', Direction::kDown},
    {'A', 'A', Direction::kUp},
    {'b', 'B', Direction::kDown},
    {'B', 'B', Direction::kUp},
    {'d', 'D', Direction::kDown},
    {'D', 'D', Direction::kUp},
    {'z', 'Z', Direction::kDown},
    {'Z', 'Z', Direction::kUp},
    {'l', 'L', Direction::kRight},
    {'L', 'L', Direction::kLeft},
    {'R', 'R', Direction::kRight},
    {'r', 'R', Direction::kLeft},
};

const ArrowKey kArrowKeys[4] = {
    {scan::kDown, Direction::kDown},
    {scan::kUp, Direction::kUp},
    {scan::kLeft, Direction::kLeft},
    {scan::kRight, Direction::kRight},
};

// Without the flush, the queued repeats of a held key would each be refused in turn and go on
// beeping after its release.
void RefuseKey(Console& console) {
  Beep(console);
  FlushKeyboard(console);
}

namespace {

constexpr char kUndoKey = 'u';
// A control character is its letter's place in the alphabet, and R is the 18th; the marker keys r
// and R stay distinct from it.
constexpr char kRedoKey = 18;              // Ctrl+R
constexpr uint8_t kAltBackspaceScan = 14;  // undo as well
constexpr char kMirrorLeftRightKey = 'h';
constexpr char kMirrorUpsideDownKey = 'v';

void HandleOrdinaryKey(Program& program, char key) {
  if (key == kUndoKey) return UndoKey(program);
  if (key == kRedoKey) return RedoKey(program);
  if (key == kMirrorLeftRightKey) return MirrorKey(program, MirrorAxis::kLeftRight);
  if (key == kMirrorUpsideDownKey) return MirrorKey(program, MirrorAxis::kUpsideDown);
  for (const MarkerKey& rule : kMarkerKeys) {
    if (rule.key != key) continue;
    if (MarkerMoveAllowed(program.tables, program.markers, rule.marker, rule.direction))
      MoveMarker(program.console, program.tables, program.markers, rule.marker, rule.direction);
    else
      RefuseKey(program.console);
    return;
  }
}

// True when the key ends the program.
bool HandleExtendedKey(Program& program, uint8_t scanCode) {
  for (const ArrowKey& rule : kArrowKeys) {
    if (rule.scan != scanCode) continue;
    if (ShiftAllowed(program.tables, program.markers, rule.direction))
      RunAsGridStep(
          program, [&] { ShiftDrawing(program.console, program.tables, program.markers, rule.direction); },
          rule.direction);
    else
      RefuseKey(program.console);
    return false;
  }
  if (scanCode == kAltBackspaceScan) UndoKey(program);
  if (scanCode == scan::kF1) OpenHelp(program);
  if (scanCode == scan::kF2) OpenPreview(program);
  // The scan code is tested first, so RequestQuit, which may ask the user, runs for Alt+X alone;
  // its refusal keeps the program going.
  return scanCode == scan::kAltX && RequestQuit(program);
}

}  // namespace

// An empty string passes neither length test and gives false. A single character is acted on but
// also gives false; in a longer string the last byte is the scan code.
bool HandleKey(Program& program, std::string_view key) {
  if (key.size() == 1) HandleOrdinaryKey(program, key[0]);
  return key.size() > 1 && HandleExtendedKey(program, static_cast<uint8_t>(key.back()));
}

}  // namespace tessalum
