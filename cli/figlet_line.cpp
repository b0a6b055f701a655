// Fitting and smushing one glyph onto the end of a line of glyphs.
#include "cli/figlet_line.h"

#include <algorithm>

#include "cli/figlet_smush.h"

namespace tessalum {

namespace {

// The first visible cell of cells from the left, or cells.size() when none is.
int FirstVisible(const uint16_t* cells, int count) {
  int at = 0;
  while (at < count && LayoutBlank(cells[at])) ++at;
  return at;
}

// The last visible cell, or -1 when none is.
int LastVisible(const uint16_t* cells, int count) {
  int at = count - 1;
  while (at >= 0 && LayoutBlank(cells[at])) --at;
  return at;
}

}  // namespace

FigletLine::FigletLine(int height, FigletAxis axis, bool rightToLeft, int gap)
    : axis_(axis), rightToLeft_(rightToLeft), gap_(std::max(gap, 0)), rows_(static_cast<std::size_t>(std::max(height, 0))) {}

void FigletLine::Clear() {
  width_ = 0;
  for (std::vector<uint16_t>& row : rows_) row.clear();
}

bool FigletLine::Smushes(uint16_t left, uint16_t right, int glyphWidth) const {
  if (axis_.fit != FigletFit::kSmushing || glyphWidth < 2 || lastGlyphWidth_ < 2) return false;
  return SmushSideBySide(left, right, axis_, rightToLeft_).has_value();
}

// Where two visible cells meet, the smushed cell; the later glyph's cell where they do not smush.
uint16_t FigletLine::Merged(uint16_t earlier, uint16_t later) const {
  const std::optional<uint16_t> smushed =
      rightToLeft_ ? SmushSideBySide(later, earlier, axis_, true) : SmushSideBySide(earlier, later, axis_, false);
  return smushed.value_or(later);
}

// The columns by which glyph overlaps the line's end: the least over its rows of the blank columns
// between what the line and the glyph show, one more where those cells smush, at most its width;
// less the gap, which may make it negative (blank columns between).
int FigletLine::Overlap(const Glyph& glyph) const {
  if (axis_.fit == FigletFit::kFull) return 0;
  int overlap = glyph.width;
  for (int row = 0; row < Height(); ++row) {
    const uint16_t* line = rows_[static_cast<std::size_t>(row)].data();
    const uint16_t* cells = glyph.cells.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(glyph.width);
    int amount = 0;
    if (!rightToLeft_) {
      const int lineEnd = LastVisible(line, width_);
      const int glyphStart = FirstVisible(cells, glyph.width);
      if (lineEnd < 0) {
        amount = glyphStart + width_;
      } else {
        amount = glyphStart + width_ - 1 - lineEnd;
        if (glyphStart < glyph.width && Smushes(line[lineEnd], cells[glyphStart], glyph.width)) ++amount;
      }
    } else {
      const int glyphEnd = LastVisible(cells, glyph.width);
      const int lineStart = FirstVisible(line, width_);
      if (glyphEnd < 0) {
        amount = lineStart + glyph.width;
      } else {
        amount = lineStart + glyph.width - 1 - glyphEnd;
        if (lineStart < width_ && Smushes(cells[glyphEnd], line[lineStart], glyph.width)) ++amount;
      }
    }
    overlap = std::min(overlap, amount);
  }
  // A gap may leave blank columns between glyphs that touch: a negative overlap.
  return width_ > 0 ? overlap - gap_ : overlap;
}

bool FigletLine::Add(const Glyph& glyph, int64_t limit) {
  if (glyph.height < Height() || glyph.cells.size() < static_cast<std::size_t>(glyph.width) * static_cast<std::size_t>(glyph.height)) {
    lastGlyphWidth_ = glyph.width;
    return false;
  }
  const int overlap = Overlap(glyph);
  lastGlyphWidth_ = glyph.width;
  const int width = width_ + glyph.width - overlap;
  if (width > limit) return false;
  for (int row = 0; row < Height(); ++row) {
    std::vector<uint16_t>& line = rows_[static_cast<std::size_t>(row)];
    const uint16_t* cells = glyph.cells.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(glyph.width);
    // The glyph's first column stands at column start of the new line, the line's at offset.
    const int start = rightToLeft_ ? 0 : width_ - overlap;
    const int offset = rightToLeft_ ? glyph.width - overlap : 0;
    if (!rightToLeft_ && start >= 0 && overlap >= 0) {
      for (int k = 0; k < overlap; ++k) line[static_cast<std::size_t>(start + k)] = Merged(line[static_cast<std::size_t>(start + k)], cells[k]);
      line.insert(line.end(), cells + overlap, cells + glyph.width);
      continue;
    }
    // Printed right to left, or a glyph reaching past the line's start: the row is built anew, the
    // columns that fall outside it being blank.
    scratch_.assign(static_cast<std::size_t>(width), kBlankCell);
    for (int column = 0; column < width; ++column) {
      const int g = column - start;
      const int l = column - offset;
      const bool inGlyph = g >= 0 && g < glyph.width;
      const bool inLine = l >= 0 && l < width_;
      uint16_t& cell = scratch_[static_cast<std::size_t>(column)];
      if (inGlyph && inLine) cell = Merged(line[static_cast<std::size_t>(l)], cells[g]);
      else if (inGlyph)
        cell = cells[g];
      else if (inLine)
        cell = line[static_cast<std::size_t>(l)];
    }
    line.swap(scratch_);
  }
  width_ = width;
  return true;
}

}  // namespace tessalum
