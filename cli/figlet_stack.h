// Lines of glyphs stacked one under the other by a FIGlet font's vertical layout: at full height
// each line stands whole below the last; fitting moves it up until some column would touch,
// ignoring the blank rows both share in every column; smushing moves it one row further where the
// cells that meet in every such column smush by the axis's rules (a hardblank counts as a blank).
// A line rises at most as far as its own and the last line's height. figlet and toilet draw at full
// height; render stacks so only when asked (--vertical).
#pragma once

#include "formats/figlet_layout.h"
#include "formats/glyph_cut.h"

namespace tessalum {

class FigletStack {
 public:
  explicit FigletStack(FigletAxis axis) : axis_(axis) {}
  // Adds line below the lines so far.
  void Add(const Glyph& line);
  const Glyph& Picture() const { return picture_; }
  Glyph& Picture() { return picture_; }

 private:
  int Overlap(const Glyph& line, int lastHeight) const;

  FigletAxis axis_;
  Glyph picture_;
  int lastHeight_ = 0;  // the rows of the line added last
};

}  // namespace tessalum
