// Drawing a binary screen dump (each cell its character byte, then its attribute byte, row by row)
// as a PNG image with libansilove's renderer: the VGA's 8 x 16 glyphs (or 9 x 16, the ninth column
// repeating the eighth for the line-drawing codes) in the VGA text palette, bit 7 blinking and so
// not drawn. The library is loaded only when a picture is drawn: it brings the whole of its image
// library's formats with it (some fifty shared libraries), which a program start that draws nothing
// must not pay for.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tessalum {

struct RenderedPng {
  std::vector<uint8_t> bytes;
  std::string problem;  // empty on success
};

// dump holds whole rows of columns cells (1 to 32767); cellWidth is 8 or 9.
RenderedPng RenderScreenDumpPng(std::vector<uint8_t>& dump, int columns, int cellWidth);

}  // namespace tessalum
