// A text drawn in a font as a block of cells, for the preview window: the glyphs side by side with
// the font's letter spacing (render's default of 1 for a font that gives none), a space and every
// character the font does not store as a blank gap of the space's width (render's: the font's own,
// else its narrowest glyph). A glyph that would cross the block's right edge starts a new line of
// glyphs, each line as high as the font; what does not fit below is left out. Cells outside the
// glyphs are blanks in black (kBlankCell), as the terminal shows render's output.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "formats/glyph_font.h"

namespace tessalum {

struct CellBlock {
  int rows = 0;
  int columns = 0;
  std::vector<uint16_t> cells;  // row by row, character low, attribute high
};

// The text (code page 437 bytes) drawn into a block of rows x columns cells.
CellBlock LayOutPreview(const GlyphFont& font, std::string_view text, int rows, int columns);

}  // namespace tessalum
