// The text render prints for laid-out lines of glyphs: each line of glyphs is the font's rows, each
// row its items' cells side by side with the spacing's blank columns between them, its trailing
// blank cells trimmed and a newline at its end. Cells are written as UTF-8 (or, asked for, as raw
// code page 437 bytes), code 0 as a space; with colours each change of pen is an escape, and a row
// whose pen is not the terminal's default ends with a reset.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cli/render_layout.h"

namespace tessalum {

struct OutputStyle {
  int spacing = 1;
  bool cp437 = false;
  bool colours = false;
};

// The cells the lines take when printed (before trimming), so that a huge output is refused
// before it is built.
uint64_t LayoutCells(const std::vector<GlyphLine>& lines, int spacing, int rows);

std::string DrawLines(const std::vector<GlyphLine>& lines, int rows, const OutputStyle& style);

// The same rows as one rectangle of cells, as wide as the widest row once trimmed (shorter rows blank
// to its right), without the rows that show nothing above the first row and below the last that
// show something: a picture is as tight as what it shows. Empty when no row shows anything.
Glyph PictureOfLines(const std::vector<GlyphLine>& lines, int rows, int spacing);

}  // namespace tessalum
