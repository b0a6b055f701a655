// Test support for the character editor: a headless machine with the shared tables built, the
// background filled as at start-up, both editor windows drawn with the markers at their start
// positions, the palette highlight shown and the mouse pointer visible; helpers to read and write
// cells; and one pass of the main loop's mouse handling (poll, pick or paint, clear the click), so
// that scripted drags run the real gestures pass by pass.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "console/mouse.h"
#include "console/text_output.h"
#include "editor/edit_state.h"
#include "editor/edit_window.h"
#include "editor/guide_markers.h"
#include "editor/palette_window.h"
#include "editor/pick_and_paint.h"
#include "common/shared_tables.h"
#include "tests/support/rig.h"

namespace tessalum::test {

inline constexpr uint8_t kBackgroundChar = 176;  // light shade
inline constexpr uint8_t kBackgroundAttr = 0x30;

inline SharedTables BuiltTables() {
  SharedTables tables;
  LoadBuiltInZones(tables.zoneTable);
  ComputePaletteOrigin(tables);
  LoadPalette(tables.palette);
  return tables;
}

// Writes a cell of page 0 straight into the machine's memory, bypassing the console.
inline void Poke(Rig& rig, int row, int column, uint8_t character, uint8_t attribute) {
  const uint32_t at = rig.pc.memory.ScreenStart() + Rig::Offset(row, column);
  rig.pc.memory.Poke(at, character);
  rig.pc.memory.Poke(at + 1, attribute);
}

inline void FillBackground(Rig& rig) {
  for (int row = 1; row <= 25; ++row)
    for (int column = 1; column <= 80; ++column) Poke(rig, row, column, kBackgroundChar, kBackgroundAttr);
}

// What one pass of the loop's mouse handling saw, and whether the gesture it ran wrote anything.
struct Pass {
  CellPosition pointer;
  int16_t button = 0;
  int16_t zone = 0;
  bool wrote = false;
};

struct EditorScreen {
  EditorScreen() : tables(BuiltTables()) {
    SetTextMode(rig.console);
    DetectMouse(rig.console);
    FillBackground(rig);
    markers = StartGuideMarkers(tables);
    DrawPaletteWindow(rig.console, tables);
    DrawEditWindow(rig.console, tables, markers);
    state = StartEditState(tables);
    // The main loop shows the first highlight before its first pass.
    MoveCursor(rig.console, state.paletteHighlight.row, state.paletteHighlight.column);
    SetColours(rig.console, 14);
    PrintText(rig.console, std::string(1, static_cast<char>(state.currentCode)));
    ShowMouse(rig.console);
  }

  uint8_t Char(int row, int column) const { return rig.Char(row, column); }
  uint8_t Attr(int row, int column) const { return rig.Attr(row, column); }

  // One pass: poll, then a left button in zone 1 picks and in zone 2 paints.
  Pass RunPass() {
    PollMouseZones(rig.console, tables.zoneTable.First(), kZoneCount, pointerRow, pointerColumn, button,
                   zone);
    Pass pass{{pointerRow, pointerColumn}, button, zone, false};
    const uint64_t writesBeforeGesture = rig.pc.memory.WriteCount();
    if (button == 1 && zone == zone::kPalette)
      PickCode(rig.console, tables, state, pointerRow, pointerColumn);
    if (button == 1 && zone == zone::kEditGrid)
      PaintCell(rig.console, tables, state, pointerRow, pointerColumn);
    pass.wrote = rig.pc.memory.WriteCount() != writesBeforeGesture;
    button = 0;
    zone = 0;
    return pass;
  }

  // Passes until the scripted input is spent.
  std::vector<Pass> RunScript() {
    std::vector<Pass> passes;
    while (rig.host.ScriptLeft() > 0) passes.push_back(RunPass());
    return passes;
  }

  Rig rig;
  SharedTables tables;
  GuideMarkers markers;
  EditState state;
  int16_t pointerRow = 0;
  int16_t pointerColumn = 0;
  int16_t button = 0;
  int16_t zone = 0;
};

// A marker label: four cells, the letter in 0x3E and the number field in 0x3F.
inline void ExpectLabel(const Rig& rig, int row, int column, const std::string& cells) {
  SCOPED_TRACE("label at row " + std::to_string(row) + ", column " + std::to_string(column));
  EXPECT_EQ(rig.Text(row, column, 4), cells);
  EXPECT_EQ(rig.Attr(row, column), 0x3E);
  for (int k = 1; k < 4; ++k) EXPECT_EQ(rig.Attr(row, column + k), 0x3F);
}

}  // namespace tessalum::test
