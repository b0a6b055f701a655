// Mirroring the drawing inside the edit grid: left to right (the columns in reverse order) or upside
// down (the rows in reverse order), every glyph replaced by its mirror image from the one table of
// turned glyphs, so that box-drawing lines still join and half blocks face the other way. Each
// cell keeps its attribute; the guide markers stay where they are.
#pragma once

#include "common/glyph_mirror.h"
#include "common/shared_tables.h"
#include "console/console.h"

namespace tessalum {

// Which way a mirror key turns the drawing.
enum class MirrorAxis {
  kLeftRight,
  kUpsideDown,
};

// Some cell of the grid shows something (CellBlank is false for it).
bool GridShowsSomething(Console& console, const SharedTables& tables);

// The grid's cells mirrored in place; the pointer is hidden while the cells are written.
void MirrorDrawing(Console& console, const SharedTables& tables, MirrorAxis axis);

}  // namespace tessalum
