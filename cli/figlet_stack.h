// Lines of glyphs stacked one under the other by a FIGlet font's vertical layout: at full height
// each line stands whole below the last; fitting moves it up until some column would touch,
// ignoring the blank rows both share in every column; smushing moves it one row further where the
// cells that meet in every such column smush by the axis's rules (a hardblank counts as a blank).
// A line rises at most as far as its own and the last line's height. figlet and toilet draw at full
// height; render stacks so only when asked (--vertical), and at full height gathers toilet's lines
// and the lines the filters turn. Each row is held as wide as its line (blank beyond), so a line
// costs its own cells however many lie above it; the picture is as wide as its widest row. Once
// the picture would pass its bound of cells (width x height, a row at least one) the stack holds
// nothing more.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "formats/figlet_layout.h"
#include "formats/glyph_cut.h"

namespace tessalum {

class FigletStack {
 public:
  explicit FigletStack(FigletAxis axis, int64_t mostCells = std::numeric_limits<int64_t>::max())
      : axis_(axis), mostCells_(mostCells) {}
  // Adds line below the lines so far; false, and nothing held from then on, once the picture would
  // pass the bound.
  bool Add(const Glyph& line);
  bool Overflowed() const { return overflowed_; }
  // The lines so far, each row padded with blanks to the widest.
  Glyph Picture() const;

 private:
  int Height() const { return static_cast<int>(rowEnds_.size()); }
  uint16_t At(int row, int column) const;
  int Overlap(const Glyph& line) const;

  FigletAxis axis_;
  int64_t mostCells_;
  std::vector<uint16_t> cells_;       // the rows one after the other, each as wide as it was made
  std::vector<std::size_t> rowEnds_;  // where each row's cells end in cells_
  int width_ = 0;
  int lastHeight_ = 0;  // the rows of the line added last
  bool overflowed_ = false;
};

}  // namespace tessalum
