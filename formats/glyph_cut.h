// Glyphs cut out of a font's images for use outside the editor. A cell is blank when it shows
// nothing (CellBlank: a blank character on a black background). A glyph's columns run from
// its leftmost to its rightmost non-blank cell; the rows of a font run from the topmost to the
// bottommost row that any stored glyph uses, so every glyph cut to them shares the baseline the
// drawings were made on. A stored image without a non-blank cell has width 0.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "common/blank_cell.h"
#include "common/grid_geometry.h"
#include "font/font_store.h"

namespace tessalum {

// A character's image is the edit grid's size.
inline constexpr int kImageRows = kGridRows;
inline constexpr int kImageColumns = kGridColumns;

inline constexpr uint16_t kBlankCell = 0x0020;  // a blank in attribute 0x00, as the grid starts

// A rectangle of cells, row by row, each a word with the character low and the attribute high.
struct Glyph {
  int width = 0;
  int height = 0;
  std::vector<uint16_t> cells;
  // The cell at (row, column); a blank outside the rectangle, so that glyphs of different heights
  // stand side by side.
  uint16_t At(int row, int column) const {
    if (row < 0 || column < 0 || row >= height || column >= width) return kBlankCell;
    const auto at = static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(column);
    return at < cells.size() ? cells[at] : kBlankCell;
  }
  bool operator==(const Glyph&) const = default;
};

// Some cell of the glyph is not blank.
bool ShowsSomething(const Glyph& glyph);

// Inclusive spans of image rows or columns (0-based).
struct Span {
  int first = 0;
  int last = -1;
  bool Empty() const { return last < first; }
  int Length() const { return Empty() ? 0 : last - first + 1; }
  bool operator==(const Span&) const = default;
};

Span GlyphColumns(std::span<const uint16_t> image);
Span GlyphRows(std::span<const uint16_t> image);
// The rows any stored character of the store uses; empty when none has a non-blank cell.
Span FontRows(const FontStore& store);

// Character index 1-78 cut to its own columns and to rows; nothing when the slot is empty.
std::optional<Glyph> CutGlyph(const FontStore& store, int index, Span rows);

// The index 1-78 of a character of the character set; nothing for any other character.
std::optional<int> CharacterIndexOf(char32_t character);

}  // namespace tessalum
