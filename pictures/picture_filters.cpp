// Cropping, turning and framing a picture of cells.
#include "pictures/picture_filters.h"

#include <array>
#include <utility>

#include "common/glyph_mirror.h"
#include "platform/text/code_page_437.h"
#include "platform/text/utf8.h"

namespace tessalum {

namespace {

// Reads a colon-joined list of filter names into filter values, then applies them in order, each
// one taking the picture the last one left. The turning filters share one routine that moves the
// cells and swaps each glyph for its image, collecting the codes that have none in a set that can
// be worded as a warning. Crop and border build their result directly, and border alone is held to
// the cell limit.
constexpr std::array<std::pair<std::string_view, PictureFilter>, 7> kNames = {{
    {"crop", PictureFilter::kCrop},
    {"flip", PictureFilter::kFlip},
    {"flop", PictureFilter::kFlop},
    {"180", PictureFilter::kHalfTurn},
    {"left", PictureFilter::kLeft},
    {"right", PictureFilter::kRight},
    {"border", PictureFilter::kBorder},
}};

// Already in the high byte of a cell, so a glyph code can be or-ed straight in.
constexpr uint16_t kFrameAttribute = 0x0700;

// Cells lie row by row; the casts come before the multiplication so that it is done in size_t.
std::size_t At(const Glyph& glyph, int row, int column) {
  return static_cast<std::size_t>(row) * static_cast<std::size_t>(glyph.width) + static_cast<std::size_t>(column);
}

Glyph Blank(int width, int height) {
  Glyph glyph;
  glyph.width = width;
  glyph.height = height;
  glyph.cells.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kBlankCell);
  return glyph;
}

Glyph Cropped(const Glyph& picture) {
  // The bounds start inside out, so the first visible cell sets all four, and bottom still at -1
  // means that none was found.
  int top = picture.height, bottom = -1, left = picture.width, right = -1;
  for (int row = 0; row < picture.height; ++row)
    for (int column = 0; column < picture.width; ++column)
      if (!CellBlank(picture.At(row, column))) {
        top = std::min(top, row);
        bottom = std::max(bottom, row);
        left = std::min(left, column);
        right = std::max(right, column);
      }
  // Without this a wholly blank picture would ask for a negative size below.
  if (bottom < 0) return Glyph{};
  Glyph cropped = Blank(right - left + 1, bottom - top + 1);
  for (int row = 0; row < cropped.height; ++row)
    for (int column = 0; column < cropped.width; ++column) cropped.cells[At(cropped, row, column)] = picture.At(top + row, left + column);
  return cropped;
}

// Each cell moved by place (from the new picture's row and column to the old one's) and its glyph
// turned.
template <typename Place>
Glyph Turned(const Glyph& picture, int width, int height, GlyphTurn turn, std::set<uint8_t>& withoutImage, Place place) {
  Glyph turned = Blank(width, height);
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column) {
      // The mapping runs from new to old, so each new cell is filled exactly once and no gaps can
      // remain.
      const auto [fromRow, fromColumn] = place(row, column);
      const uint16_t cell = picture.At(fromRow, fromColumn);
      const TurnedGlyph glyph = TurnGlyph(static_cast<uint8_t>(cell & 0xFF), turn);
      if (!glyph.exact) withoutImage.insert(glyph.glyph);
      // Only the code changes; the colours in the high byte travel with the cell.
      turned.cells[At(turned, row, column)] = static_cast<uint16_t>((cell & 0xFF00) | glyph.glyph);
    }
  return turned;
}

Glyph Framed(const Glyph& picture) {
  // One cell more on each side, so old cell (0, 0) lands at (1, 1). A picture of no cells gives
  // just the four corners.
  Glyph framed = Blank(picture.width + 2, picture.height + 2);
  const auto set = [&](int row, int column, uint8_t code) { framed.cells[At(framed, row, column)] = kFrameAttribute | code; };
  for (int column = 1; column <= picture.width; ++column) {
    set(0, column, 0xC4);
    set(framed.height - 1, column, 0xC4);
  }
  for (int row = 1; row <= picture.height; ++row) {
    set(row, 0, 0xB3);
    set(row, framed.width - 1, 0xB3);
    for (int column = 0; column < picture.width; ++column) framed.cells[At(framed, row, column + 1)] = picture.At(row - 1, column);
  }
  set(0, 0, 0xDA);
  set(0, framed.width - 1, 0xBF);
  set(framed.height - 1, 0, 0xC0);
  set(framed.height - 1, framed.width - 1, 0xD9);
  return framed;
}

}  // namespace

// Cuts one name off the front per pass. An empty name is unknown too, so an empty list or a
// trailing colon gives an error. Filters read before the unknown name stay in the vector.
std::string ReadPictureFilters(std::string_view list, std::vector<PictureFilter>& filters) {
  while (true) {
    const std::size_t colon = list.find(':');
    // Without a colon the length is npos, and substr then takes all the rest.
    const std::string_view name = list.substr(0, colon);
    bool known = false;
    for (const auto& [filterName, filter] : kNames)
      if (name == filterName) {
        filters.push_back(filter);
        known = true;
      }
    if (!known) return "unknown filter '" + std::string(name) + "' (the filters: " + std::string(kPictureFilterNames) + ")";
    if (colon == std::string_view::npos) return {};
    list.remove_prefix(colon + 1);
  }
}

FilteredPicture ApplyPictureFilters(Glyph picture, std::span<const PictureFilter> filters, int64_t mostCells) {
  FilteredPicture result;
  std::set<uint8_t>& without = result.withoutImage;
  for (PictureFilter filter : filters) {
    // Read afresh for each filter, since a crop, a quarter turn or a border changes the size the
    // next one must use.
    const int w = picture.width, h = picture.height;
    switch (filter) {
      case PictureFilter::kCrop: picture = Cropped(picture); break;
      case PictureFilter::kFlop:
        picture = Turned(picture, w, h, GlyphTurn::kFlop, without, [w](int r, int c) { return std::pair{r, w - 1 - c}; });
        break;
      case PictureFilter::kFlip:
        picture = Turned(picture, w, h, GlyphTurn::kFlip, without, [h](int r, int c) { return std::pair{h - 1 - r, c}; });
        break;
      case PictureFilter::kHalfTurn:
        picture = Turned(picture, w, h, GlyphTurn::kFlip, without, [h](int r, int c) { return std::pair{h - 1 - r, c}; });
        // Works on the flipped picture, so a glyph is looked up here by the code the first pass
        // gave it, and either pass can add to the set.
        picture = Turned(picture, w, h, GlyphTurn::kFlop, without, [w](int r, int c) { return std::pair{r, w - 1 - c}; });
        break;
      // A quarter turn to the left: the new top row is the old right column, read downwards.
      case PictureFilter::kLeft:
        // Width and height change places: a picture 3 wide and 2 high becomes 2 wide and 3 high,
        // and its new cell (0, 0) comes from old row 0, column 2.
        picture = Turned(picture, h, w, GlyphTurn::kTurnLeft, without, [w](int r, int c) { return std::pair{c, w - 1 - r}; });
        break;
      case PictureFilter::kRight:
        // The new top row is the old left column read upwards: with height 2, new cell (0, 0)
        // comes from old row 1, column 0.
        picture = Turned(picture, h, w, GlyphTurn::kTurnRight, without, [h](int r, int c) { return std::pair{h - 1 - c, r}; });
        break;
      // The only filter that makes a picture larger.
      case PictureFilter::kBorder:
        // Checked in 64 bits before the frame is allocated. A 10 x 3 picture needs 12 x 5 = 60
        // cells, and exactly mostCells is still allowed.
        if ((int64_t{w} + 2) * (int64_t{h} + 2) > mostCells) {
          result.tooLarge = true;
          // The picture is moved into the result only after the loop, so here it stays empty,
          // while the codes collected so far are kept.
          return result;
        }
        picture = Framed(picture);
        break;
    }
  }
  result.picture = std::move(picture);
  return result;
}

std::string WithoutImageText(const std::set<uint8_t>& glyphs) {
  std::string text = "code page 437 has no mirror image of:";
  // The set yields each code once, in ascending order.
  for (uint8_t glyph : glyphs) {
    text += ' ';
    AppendUtf8(Cp437ToUnicode(glyph), text);
  }
  return text;
}

}  // namespace tessalum
