// The properties every font reader's result must have, whatever the format: each kept glyph is at
// most 14 x 16, holds width x height cells, every one of them allowed by the format, and shows
// something; a glyph is marked as cut only when its size in the file was larger, and a missing one
// never is.
#pragma once

#include <cstddef>
#include <cstdint>

#include "cli/imported_font.h"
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
    Require(glyph->width >= 1 && glyph->width <= kImageColumns && glyph->height >= 1 && glyph->height <= kImageRows,
            "a glyph is at most 14 x 16");
    Require(glyph->cells.size() == static_cast<std::size_t>(glyph->width * glyph->height), "a glyph holds width x height cells");
    bool visible = false;
    for (uint16_t cell : glyph->cells) {
      Require(cellAllowed(cell), cellRule);
      visible = visible || !CellBlank(cell);
    }
    Require(visible, "a kept glyph shows something");
    if (cut) Require(cut->rows > kImageRows || cut->columns > kImageColumns, "a glyph marked as cut was larger");
  }
}

}  // namespace tessalum::fuzz
