// The layout's glyphs of a FIGlet font, and the layout the options choose.
#include "cli/figlet_render.h"

#include <algorithm>

#include "cli/figlet_smush.h"

namespace tessalum {

// Supplies the layout with its axis and its glyphs. The axis keeps the font's rules under each
// choice except overlap, whose empty rule set makes smushing universal. The cache copies a glyph
// on first use and marks hardblanks in the copy, so the font stays as it was; the pointers it
// hands out go into a map, whose later insertions do not move them.
FigletAxis ChosenAxis(const FigletAxis& font, LayoutChoice choice) {
  switch (choice) {
    case LayoutChoice::kFont: return font;
    case LayoutChoice::kFull: return {FigletFit::kFull, font.rules};
    case LayoutChoice::kFitting: return {FigletFit::kFitting, font.rules};
    case LayoutChoice::kSmushing: return {FigletFit::kSmushing, font.rules};
    case LayoutChoice::kOverlap: return {FigletFit::kSmushing, 0};
  }
  return font;
}

const Glyph* FigletGlyphCache::Find(char32_t character) {
  if (const auto made = made_.find(character); made != made_.end()) return &made->second;
  const Glyph* glyph = font_.Find(character);
  if (glyph == nullptr && character == U' ' && blankSpace_ > 0) {
    Glyph space;
    space.width = blankSpace_;
    space.height = font_.height;
    space.cells.assign(static_cast<std::size_t>(space.width) * static_cast<std::size_t>(space.height), kHardblankCell);
    return &made_.emplace(character, std::move(space)).first->second;
  }
  if (glyph == nullptr) return nullptr;
  Glyph marked;
  marked.width = glyph->width;
  // FigletLine::Add refuses a glyph with fewer rows than its line, so a short one is raised here.
  marked.height = std::max(glyph->height, font_.height);
  for (int row = 0; row < marked.height; ++row)
    for (int column = 0; column < marked.width; ++column) marked.cells.push_back(glyph->At(row, column));
  // Positions count cells row by row: at width 5, position 7 is row 1, column 2.
  if (const auto hard = font_.hardblanks.find(character); hard != font_.hardblanks.end())
    for (uint32_t at : hard->second)
      if (at < marked.cells.size()) marked.cells[at] = kHardblankCell;
  return &made_.emplace(character, std::move(marked)).first->second;
}

}  // namespace tessalum
