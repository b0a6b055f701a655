// Fitting and smushing a line of glyphs up against the lines above it.
#include "cli/figlet_stack.h"

#include <algorithm>

#include "cli/figlet_smush.h"

namespace tessalum {

namespace {

bool Blank(uint16_t cell) { return cell == kHardblankCell || LayoutBlank(cell); }

}  // namespace

uint16_t FigletStack::At(int row, int column) const {
  if (row < 0 || row >= Height() || column < 0) return kBlankCell;
  const std::size_t start = row == 0 ? 0 : rowEnds_[static_cast<std::size_t>(row) - 1];
  const std::size_t at = start + static_cast<std::size_t>(column);
  return at < rowEnds_[static_cast<std::size_t>(row)] ? cells_[at] : kBlankCell;
}

int FigletStack::Overlap(const Glyph& line) const {
  if (axis_.fit == FigletFit::kFull || lastHeight_ == 0) return 0;
  const int most = std::min(lastHeight_, line.height);
  const int bottom = Height() - 1;
  const int width = std::max(width_, line.width);
  // Per column, the blank rows between what the lines show; the least of them is the fit.
  int fit = most;
  for (int column = 0; column < width; ++column) {
    int above = 0;
    while (above < most && Blank(At(bottom - above, column))) ++above;
    int below = 0;
    while (below < most && Blank(line.At(below, column))) ++below;
    fit = std::min(fit, above + below);
  }
  if (axis_.fit != FigletFit::kSmushing || fit >= most) return fit;
  // One row further when every pair of cells that would then meet smushes.
  for (int column = 0; column < width; ++column) {
    int above = 0;
    while (above < most && Blank(At(bottom - above, column))) ++above;
    int below = 0;
    while (below < most && Blank(line.At(below, column))) ++below;
    if (above + below != fit || above >= most || below >= most) continue;
    if (!SmushStacked(At(bottom - above, column), line.At(below, column), axis_)) return fit;
  }
  return fit + 1;
}

bool FigletStack::Add(const Glyph& line) {
  if (overflowed_) return false;
  const int overlap = Overlap(line);
  const int top = Height() - overlap;  // the row the new line starts at
  const int width = std::max(width_, line.width);
  const int64_t height = int64_t{top} + line.height;
  // A row costs its place however little it shows: lines that show nothing count one cell a row.
  if (height > 0 && std::max(width, 1) > mostCells_ / height) {
    overflowed_ = true;
    cells_ = {};
    rowEnds_ = {};
    return false;
  }
  // The rows the line overlaps come off the end and go back smushed with it.
  std::vector<std::vector<uint16_t>> merged(static_cast<std::size_t>(overlap));
  for (int row = 0; row < overlap; ++row) {
    const int at = top + row;
    const std::size_t start = at == 0 ? 0 : rowEnds_[static_cast<std::size_t>(at) - 1];
    const int rowWidth = std::max(static_cast<int>(rowEnds_[static_cast<std::size_t>(at)] - start), line.width);
    for (int column = 0; column < rowWidth; ++column)
      merged[static_cast<std::size_t>(row)].push_back(
          SmushStacked(At(at, column), line.At(row, column), axis_).value_or(line.At(row, column)));
  }
  rowEnds_.resize(static_cast<std::size_t>(top));
  cells_.resize(rowEnds_.empty() ? 0 : rowEnds_.back());
  for (int row = 0; row < line.height; ++row) {
    if (row < overlap) {
      const std::vector<uint16_t>& cells = merged[static_cast<std::size_t>(row)];
      cells_.insert(cells_.end(), cells.begin(), cells.end());
    } else {
      for (int column = 0; column < line.width; ++column) cells_.push_back(line.At(row, column));
    }
    rowEnds_.push_back(cells_.size());
  }
  width_ = width;
  lastHeight_ = line.height;
  return true;
}

Glyph FigletStack::Picture() const {
  Glyph picture;
  picture.width = width_;
  picture.height = Height();
  picture.cells.reserve(static_cast<std::size_t>(width_) * static_cast<std::size_t>(picture.height));
  for (int row = 0; row < picture.height; ++row)
    for (int column = 0; column < width_; ++column) picture.cells.push_back(At(row, column));
  return picture;
}

}  // namespace tessalum
