// Measuring and cutting glyphs from the store's 14 x 16 images.
#include "formats/glyph_cut.h"

#include <algorithm>

#include "common/shared_tables.h"

namespace tessalum {

namespace {

// Cells lie row after row, so with 16 columns row 2, column 3 is cell 35. Nothing is checked here:
// callers keep both inside the image.
uint16_t CellAt(std::span<const uint16_t> image, int row, int column) {
  return image[static_cast<std::size_t>(row * kImageColumns + column)];
}

}  // namespace

bool ShowsSomething(const Glyph& glyph) {
  return std::any_of(glyph.cells.begin(), glyph.cells.end(), [](uint16_t cell) { return !CellBlank(cell); });
}

Span GlyphColumns(std::span<const uint16_t> image) {
  // Starts inverted, so that the first visible cell sets both ends through min and max.
  Span span{kImageColumns, -1};
  for (int row = 0; row < kImageRows; ++row)
    for (int column = 0; column < kImageColumns; ++column)
      if (!CellBlank(CellAt(image, row, column))) {
        span.first = std::min(span.first, column);
        span.last = std::max(span.last, column);
      }
  // A blank image gives the plain empty span instead of the inverted start, so its first is 0.
  return span.Empty() ? Span{} : span;
}

Span GlyphRows(std::span<const uint16_t> image) {
  Span span{kImageRows, -1};
  for (int row = 0; row < kImageRows; ++row)
    for (int column = 0; column < kImageColumns; ++column)
      if (!CellBlank(CellAt(image, row, column))) {
        span.first = std::min(span.first, row);
        span.last = std::max(span.last, row);
      }
  return span.Empty() ? Span{} : span;
}

Span FontRows(const FontStore& store) {
  Span span{kImageRows, -1};
  for (int index = 1; index <= kCharacterCount; ++index) {
    if (!store.Stored(index)) continue;
    const Span rows = GlyphRows(store.Image(index));
    // The empty span of a stored blank image starts at 0; merged in, it would pull the font's top
    // up to row 0.
    if (rows.Empty()) continue;
    span.first = std::min(span.first, rows.first);
    span.last = std::max(span.last, rows.last);
  }
  return span.Empty() ? Span{} : span;
}

std::optional<Glyph> CutGlyph(const FontStore& store, int index, Span rows) {
  if (!store.Stored(index)) return std::nullopt;
  const std::span<const uint16_t> image = store.Image(index);
  const Span columns = GlyphColumns(image);
  // Keeps CellAt inside the image whatever rows the caller passes.
  rows.first = std::max(rows.first, 0);
  rows.last = std::min(rows.last, kImageRows - 1);
  Glyph glyph;
  // Columns 3 to 9 and rows 2 to 11 give 7 by 10, 70 cells. A blank image gets width 0 and no
  // cells, but keeps the height.
  glyph.width = columns.Length();
  glyph.height = rows.Length();
  glyph.cells.reserve(static_cast<std::size_t>(glyph.width * glyph.height));
  for (int row = rows.first; row <= rows.last; ++row)
    for (int column = columns.first; column <= columns.last; ++column) glyph.cells.push_back(CellAt(image, row, column));
  return glyph;
}

std::optional<int> CharacterIndexOf(char32_t character) {
  // Must come before the cast to char, which could drop the high bits: U+0141 would pass for 0x41,
  // "A".
  if (character == 0 || character > 0x7F) return std::nullopt;
  const std::size_t at = kCharacterSet.find(static_cast<char>(character));
  if (at == std::string_view::npos) return std::nullopt;
  return static_cast<int>(at) + 1;
}

}  // namespace tessalum
