// A picture of code page 437 cells drawn as a PNG image by the ANSI art scene's own renderer
// (libansilove): each cell the VGA's 8 x 16 glyph of its code (or 9 x 16, the ninth column
// repeating the eighth for the line-drawing codes, as the VGA shows them) in the VGA text palette,
// bit 7 of the attribute blinking and so not shown. The picture is drawn from its cells directly,
// so it is exactly what an ANSI art viewer shows of the same picture written as ANSI art.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "formats/glyph_cut.h"

namespace tessalum {

inline constexpr int kCellPixelRows = 16;
// The most cells a picture may have (about 64 million pixels), so that a runaway text cannot make
// the renderer exhaust memory, and the most columns the renderer takes (its loader refuses a wider
// picture as out of range).
inline constexpr int64_t kMostPngCells = int64_t{1} << 19;
inline constexpr int kMostPngColumns = 4096;

struct PngPicture {
  std::vector<uint8_t> bytes;
  std::string problem;  // empty on success
};

// cellWidth is 8 or 9.
PngPicture PngOfPicture(const Glyph& picture, int cellWidth);

}  // namespace tessalum
