// Fitting and smushing a line of glyphs up against the lines above it.
#include "cli/figlet_stack.h"

#include <algorithm>

#include "cli/figlet_smush.h"

namespace tessalum {

namespace {

bool Blank(uint16_t cell) { return cell == kHardblankCell || LayoutBlank(cell); }

}  // namespace

int FigletStack::Overlap(const Glyph& line, int lastHeight) const {
  if (axis_.fit == FigletFit::kFull || lastHeight == 0) return 0;
  const int most = std::min(lastHeight, line.height);
  const int bottom = picture_.height - 1;
  const int width = std::max(picture_.width, line.width);
  // Per column, the blank rows between what the lines show; the least of them is the fit.
  int fit = most;
  for (int column = 0; column < width; ++column) {
    int above = 0;
    while (above < most && Blank(picture_.At(bottom - above, column))) ++above;
    int below = 0;
    while (below < most && Blank(line.At(below, column))) ++below;
    fit = std::min(fit, above + below);
  }
  if (axis_.fit != FigletFit::kSmushing || fit >= most) return fit;
  // One row further when every pair of cells that would then meet smushes.
  for (int column = 0; column < width; ++column) {
    int above = 0;
    while (above < most && Blank(picture_.At(bottom - above, column))) ++above;
    int below = 0;
    while (below < most && Blank(line.At(below, column))) ++below;
    if (above + below != fit || above >= most || below >= most) continue;
    if (!SmushStacked(picture_.At(bottom - above, column), line.At(below, column), axis_)) return fit;
  }
  return fit + 1;
}

void FigletStack::Add(const Glyph& line) {
  const int overlap = Overlap(line, lastHeight_);
  Glyph stacked;
  stacked.width = std::max(picture_.width, line.width);
  stacked.height = picture_.height + line.height - overlap;
  stacked.cells.assign(static_cast<std::size_t>(stacked.width) * static_cast<std::size_t>(stacked.height), kBlankCell);
  const int top = picture_.height - overlap;  // the row the new line starts at
  for (int row = 0; row < stacked.height; ++row)
    for (int column = 0; column < stacked.width; ++column) {
      const uint16_t above = picture_.At(row, column);
      const uint16_t below = line.At(row - top, column);
      uint16_t cell = above;
      if (row >= top) cell = row < picture_.height ? SmushStacked(above, below, axis_).value_or(below) : below;
      stacked.cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(stacked.width) + static_cast<std::size_t>(column)] = cell;
    }
  picture_ = std::move(stacked);
  lastHeight_ = line.height;
}

}  // namespace tessalum
