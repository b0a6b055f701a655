// The marker and arrow key tables and the key dispatch.
#include "shell/key_commands.h"

#include "console/keyboard.h"
#include "console/text_output.h"
#include "editor/grid_shift.h"
#include "editor/marker_moves.h"
#include "shell/grid_steps.h"
#include "shell/zone_operations.h"

namespace tessalum {

namespace {
using M = GuideMarkers;
using G = WindowRect;
}  // namespace

const MarkerKey kMarkerKeys[12] = {
    {'a', 'A', Direction::kDown, [](const M& m, const G&) { return m.a + 1 == m.b; }},
    {'A', 'A', Direction::kUp, [](const M& m, const G& g) { return m.a == g.top; }},
    {'b', 'B', Direction::kDown, [](const M& m, const G&) { return m.b + 1 == m.z; }},
    {'B', 'B', Direction::kUp, [](const M& m, const G&) { return m.b - 1 == m.a; }},
    {'d', 'D', Direction::kDown, [](const M& m, const G& g) { return m.d == g.bottom; }},
    {'D', 'D', Direction::kUp, [](const M& m, const G&) { return m.d - 1 == m.z; }},
    {'z', 'Z', Direction::kDown, [](const M& m, const G&) { return m.z + 1 == m.d; }},
    {'Z', 'Z', Direction::kUp, [](const M& m, const G&) { return m.z - 1 == m.b; }},
    {'l', 'L', Direction::kRight, [](const M& m, const G&) { return m.l + 1 == m.r; }},
    {'L', 'L', Direction::kLeft, [](const M& m, const G& g) { return m.l == g.left; }},
    {'R', 'R', Direction::kRight, [](const M& m, const G& g) { return m.r == g.right; }},
    {'r', 'R', Direction::kLeft, [](const M& m, const G&) { return m.r - 1 == m.l; }},
};

const ArrowKey kArrowKeys[4] = {
    {scan::kDown, Direction::kDown, [](const M& m, const G& g) { return m.d == g.bottom; }},
    {scan::kUp, Direction::kUp, [](const M& m, const G& g) { return m.a == g.top; }},
    {scan::kLeft, Direction::kLeft, [](const M& m, const G& g) { return m.l == g.left; }},
    {scan::kRight, Direction::kRight, [](const M& m, const G& g) { return m.r == g.right; }},
};

void RefuseKey(Console& console) {
  Beep(console);
  FlushKeyboard(console);
}

namespace {

constexpr char kUndoKey = 'u';
constexpr char kRedoKey = 18;            // Ctrl+R
constexpr uint8_t kAltBackspaceScan = 14;  // undo as well

void HandleOrdinaryKey(Program& program, char key) {
  if (key == kUndoKey) return UndoKey(program);
  if (key == kRedoKey) return RedoKey(program);
  const WindowRect& grid = program.tables.zoneTable[zone::kEditGrid];
  for (const MarkerKey& rule : kMarkerKeys) {
    if (rule.key != key) continue;
    if (rule.refused(program.markers, grid))
      RefuseKey(program.console);
    else
      MoveMarker(program.console, program.tables, program.markers, rule.marker, rule.direction);
    return;
  }
}

void HandleExtendedKey(Program& program, uint8_t scanCode, bool& running) {
  const WindowRect& grid = program.tables.zoneTable[zone::kEditGrid];
  for (const ArrowKey& rule : kArrowKeys) {
    if (rule.scan != scanCode) continue;
    if (rule.refused(program.markers, grid))
      RefuseKey(program.console);
    else
      RunAsGridStep(
          program, [&] { ShiftDrawing(program.console, program.tables, program.markers, rule.direction); },
          rule.direction);
    return;
  }
  if (scanCode == kAltBackspaceScan) UndoKey(program);
  if (scanCode == scan::kF1) OpenHelp(program);
  if (scanCode == scan::kAltX) RequestQuit(program, running);
}

}  // namespace

void HandleKey(Program& program, std::string_view key, bool& running) {
  if (key.size() == 1) {
    HandleOrdinaryKey(program, key[0]);
  } else if (!key.empty()) {
    HandleExtendedKey(program, static_cast<uint8_t>(key.back()), running);
  }
}

}  // namespace tessalum
