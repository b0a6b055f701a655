// Drawing a picture of cells as a PNG through the renderer of binary screen dumps (each cell its
// character byte and its attribute byte), which takes the cells as they are, with no escape or
// control code in between.
#include "pictures/png_picture.h"

#include "platform/host/png_renderer.h"

namespace tessalum {

namespace {

// The cells as a binary screen dump; code 0 drawn as the blank it shows.
std::vector<uint8_t> ScreenDump(const Glyph& picture) {
  std::vector<uint8_t> dump;
  dump.reserve(picture.cells.size() * 2);
  for (uint16_t cell : picture.cells) {
    const uint8_t code = static_cast<uint8_t>(cell & 0xFF);
    dump.push_back(code == 0 ? ' ' : code);
    dump.push_back(static_cast<uint8_t>(cell >> 8));
  }
  return dump;
}

}  // namespace

PngPicture PngOfPicture(const Glyph& picture, int cellWidth) {
  PngPicture png;
  if (picture.width <= 0 || picture.height <= 0) {
    png.problem = "the picture is empty: there is nothing to draw";
    return png;
  }
  if (picture.width > kMostPngColumns ||
      static_cast<int64_t>(picture.width) * picture.height > kMostPngCells) {
    png.problem = "the picture would take " + std::to_string(static_cast<int64_t>(picture.width) * picture.height) +
                  " cells in " + std::to_string(picture.width) + " columns, more than a picture may (" +
                  std::to_string(kMostPngCells) + " cells, " + std::to_string(kMostPngColumns) + " columns)";
    return png;
  }
  std::vector<uint8_t> dump = ScreenDump(picture);
  RenderedPng rendered = RenderScreenDumpPng(dump, picture.width, cellWidth);
  return {std::move(rendered.bytes), std::move(rendered.problem)};
}

}  // namespace tessalum
