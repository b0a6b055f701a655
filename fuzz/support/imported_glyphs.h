// The properties every font reader's result must have, whatever the format: each glyph import
// keeps is at most 14 x 16 (a glyph that shows nothing is kept too, for the columns or the spacing
// it takes), holds width x height cells, every one of them allowed by the format; a glyph is marked
// as cut only when its size in the file was larger, and a missing one never is.
#pragma once

#include <cstddef>
#include <cstdint>

#include "formats/imported_font.h"
#include "fuzz/support/fuzz_bytes.h"

namespace tessalum::fuzz {

// cellAllowed(cell) is the format's own rule for a cell, reported as cellRule when it fails.
template <typename CellRule>
void CheckImportedGlyphs(const ImportedFont& font, CellRule cellAllowed, const char* cellRule) {
  for (const auto& [character, size] : font.cutFrom)
    Require(font.font.Find(character) != nullptr, "a missing character is never marked as cut");
  for (const auto& [character, kept] : font.font.glyphs) {
    const Glyph* glyph = &kept;
    const auto found = font.cutFrom.find(character);
    const GlyphSize* cut = found == font.cutFrom.end() ? nullptr : &found->second;
    Require(glyph->width >= 0 && glyph->width <= kImageColumns && glyph->height >= 0 && glyph->height <= kImageRows,
            "a glyph is at most 14 x 16");
    Require(glyph->cells.size() == static_cast<std::size_t>(glyph->width * glyph->height), "a glyph holds width x height cells");
    for (uint16_t cell : glyph->cells) Require(cellAllowed(cell), cellRule);
    if (cut) Require(cut->rows > kImageRows || cut->columns > kImageColumns, "a glyph marked as cut was larger");
  }
}

// The properties of every character a full reader gives render: width x height cells, no higher
// than the font, all together within the font's cell limit; a character left out has no glyph.
template <typename CellRule>
void CheckFullFont(const GlyphFont& font, CellRule cellAllowed, const char* cellRule) {
  uint64_t cells = 0;
  for (const auto& [character, glyph] : font.glyphs) {
    Require(glyph.width >= 0 && glyph.height >= 0 && glyph.height <= font.height, "a glyph is no higher than the font");
    Require(glyph.cells.size() == static_cast<std::size_t>(glyph.width) * static_cast<std::size_t>(glyph.height),
            "a glyph holds width x height cells");
    for (uint16_t cell : glyph.cells) Require(cellAllowed(cell), cellRule);
    cells += glyph.cells.size();
  }
  Require(cells <= kMostFontCells, "a font's glyphs stay within the cell limit");
  for (const auto& [character, left] : font.leftOut) {
    Require(font.Find(character) == nullptr, "a character left out has no glyph");
    Require(!LeftOutReason(left).empty(), "a character left out says why");
  }
  Require(font.letterSpacing.value_or(0) >= 0 && font.spaceWidth.value_or(0) >= 0, "spacing and space are not negative");
}

}  // namespace tessalum::fuzz
