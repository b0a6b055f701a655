// One output line of a FIGlet font being built glyph by glyph, as FIGlet lays glyphs side by side:
// at full width each glyph stands whole after the last; fitting moves it left (or, printed right
// to left, right) until some row would touch, ignoring the blank columns both sides share, and the
// first glyph of a line loses the blank columns all its rows start with; smushing moves it one
// column further where the cells that meet in every such row smush by the axis's rules. A glyph
// one column wide, or one after such a glyph, never smushes. Glyphs hold hardblanks as
// kHardblankCell. Fitted with a gap, glyphs after the first keep that many blank columns between
// their cells (a font file's letter spacing). Invariant: every row is Width() cells wide.
#pragma once

#include <cstdint>
#include <vector>

#include "formats/figlet_layout.h"
#include "formats/glyph_cut.h"

namespace tessalum {

class FigletLine {
 public:
  FigletLine(int height, FigletAxis axis, bool rightToLeft, int gap = 0);

  // Adds glyph when the line is then at most limit columns wide; false, the line unchanged, when
  // it would be wider.
  bool Add(const Glyph& glyph, int64_t limit);
  int Width() const { return width_; }
  int Height() const { return static_cast<int>(rows_.size()); }
  const std::vector<uint16_t>& Row(int row) const { return rows_[static_cast<std::size_t>(row)]; }
  void Clear();

 private:
  int Overlap(const Glyph& glyph) const;
  bool Smushes(uint16_t left, uint16_t right, int glyphWidth) const;
  uint16_t Merged(uint16_t earlier, uint16_t later) const;

  FigletAxis axis_;
  bool rightToLeft_ = false;
  int gap_ = 0;
  int width_ = 0;
  int lastGlyphWidth_ = 0;  // the width of the glyph last offered, added or not
  std::vector<std::vector<uint16_t>> rows_;
  std::vector<uint16_t> scratch_;
};

}  // namespace tessalum
