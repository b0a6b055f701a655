// Picking a palette code and painting it into the grid. Both compare with the state they left last
// time, so the main loop may call them on every pass of a held button without rewriting a cell.
#include "editor/pick_and_paint.h"

#include <optional>
#include <string>

#include "console/mouse.h"
#include "console/text_output.h"

namespace tessalum {

namespace {

constexpr int16_t kPaintForeground = 7;
constexpr int16_t kPaintBackground = 0;

// The palette code shown at a screen position, or nothing when the position is off the palette.
std::optional<int16_t> PaletteCodeAt(const SharedTables& tables, CellPosition position) {
  const int r = position.row - tables.paletteOrigin.row;
  const int k = position.column - tables.paletteOrigin.column;
  if (r < 0 || r >= kPaletteRows || k < 0 || k >= kPaletteColumns) return std::nullopt;
  return tables.palette[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)];
}

void PrintCode(Console& console, int16_t code) {
  PrintText(console, std::string(1, static_cast<char>(code & 0xFF)));
}

}  // namespace

void PickCode(Console& console, const SharedTables& tables, EditState& state, int16_t row, int16_t column) {
  const CellPosition position{row, column};
  const std::optional<int16_t> code = PaletteCodeAt(tables, position);
  if (!code) return;
  if (*code == state.currentCode && position == state.paletteHighlight) return;

  // The old highlight returns to the palette's own colours.
  if (const std::optional<int16_t> old = PaletteCodeAt(tables, state.paletteHighlight)) {
    MoveCursor(console, state.paletteHighlight.row, state.paletteHighlight.column);
    SetColours(console, 0, 3);
    PrintCode(console, *old);
  }
  SetColours(console, 14, 3);
  HideMouse(console);
  MoveCursor(console, row, column);
  PrintCode(console, *code);
  ShowMouse(console);

  state.currentCode = *code;
  state.paletteHighlight = position;
  state.pickPending = true;
}

void PaintCell(Console& console, const SharedTables& tables, EditState& state, int16_t row, int16_t column) {
  const CellPosition position{row, column};
  if (!tables.zoneTable[zone::kEditGrid].Contains(row, column)) return;
  if (position == state.lastPainted && !state.pickPending) return;

  MoveCursor(console, row, column);
  SetColours(console, kPaintForeground, kPaintBackground);
  HideMouse(console);
  PrintCode(console, state.currentCode);
  ShowMouse(console);

  state.lastPainted = position;
  state.pickPending = false;
}

}  // namespace tessalum
