// Drawing a picture of cells as a PNG through libansilove's renderer of binary screen dumps (each
// cell its character byte and its attribute byte), which takes the cells as they are, with no
// escape or control code in between.
#include "cli/png_picture.h"

#include <ansilove.h>

#include <cstring>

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

// Owns the renderer's context for one picture, so its image buffer is freed on every way out.
class Renderer {
 public:
  Renderer() {
    std::memset(&context_, 0, sizeof context_);
    std::memset(&options_, 0, sizeof options_);
    ready_ = ansilove_init(&context_, &options_) == 0;
  }
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer() {
    // The input buffer is ours: the context must not unmap or free it.
    context_.buffer = nullptr;
    context_.maplen = 0;
    context_.length = 0;
    if (ready_) ansilove_clean(&context_);
  }

  PngPicture Draw(std::vector<uint8_t>& dump, int columns, int cellWidth) {
    PngPicture png;
    if (!ready_) {
      png.problem = "the picture renderer could not start";
      return png;
    }
    context_.buffer = dump.data();
    context_.length = dump.size();
    context_.maplen = 0;
    options_.columns = static_cast<int16_t>(columns);
    options_.bits = static_cast<uint8_t>(cellWidth);
    options_.font = ANSILOVE_FONT_CP437;
    options_.icecolors = false;
    if (ansilove_binary(&context_, &options_) != 0) {
      const char* why = ansilove_error(&context_);
      png.problem = std::string("the picture could not be drawn: ") + (why != nullptr ? why : "unknown error");
      return png;
    }
    if (context_.png.buffer == nullptr || context_.png.length <= 0) {
      png.problem = "the picture could not be drawn: the renderer made no image";
      return png;
    }
    png.bytes.assign(context_.png.buffer, context_.png.buffer + context_.png.length);
    return png;
  }

 private:
  ansilove_ctx context_;
  ansilove_options options_;
  bool ready_ = false;
};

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
  Renderer renderer;
  return renderer.Draw(dump, picture.width, cellWidth);
}

}  // namespace tessalum
