// What render makes of its lines of glyphs, each taken as the layout completes it. As text: each line
// of glyphs is the font's rows, each row its items' cells side by side with the spacing's blank
// columns between them, its trailing blank cells trimmed (unless they are kept, as figlet keeps
// them) and a newline at its end, written out before the next line is laid out. Cells are written
// as UTF-8 (or, asked for, as raw code page 437 bytes: then a code a terminal reads as a control, 1
// to 31 and 127, is written as a blank and counted), code 0 as a space; with colours each change of
// pen is an escape, and a row whose pen is not the terminal's default ends with a reset. As a
// picture: the same rows gathered into one rectangle of cells, refused once it grows past the
// bounds of the pictures asked for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "cli/picture_outputs.h"
#include "cli/render_layout.h"

namespace tessalum {

struct OutputStyle {
  int spacing = 1;
  bool cp437 = false;
  bool colours = false;
  bool keepTrailingBlanks = false;  // as figlet prints its lines: every row as wide as the line
};

// Writes each line of glyphs to out as it comes.
class TextLineDrawer : public GlyphLineSink {
 public:
  TextLineDrawer(std::ostream& out, int rows, const OutputStyle& style) : out_(out), rows_(rows), style_(style) {}
  bool TakeLine(const GlyphLine& line) override;
  // The cells written as blanks because their codes are controls (code page 437 bytes only).
  int64_t BlankedControls() const { return blankedControls_; }

 private:
  std::ostream& out_;
  int rows_;
  OutputStyle style_;
  int64_t blankedControls_ = 0;
  std::vector<uint16_t> cells_;
  std::string text_;
};

// The most cells render gathers into one picture to turn by the filters (-F) or to stack its lines
// (toilet's layout, --vertical): a larger picture is refused, so that its memory stays bounded.
inline constexpr int64_t kMostGatheredCells = kMostAnsiArtCells;

// Gathers the rows into a rectangle of cells, as wide as the widest row once trimmed (shorter rows
// blank to its right), without the rows that show nothing above the first row and below the last
// that show something: a picture is as tight as what it shows. Takes no more lines once the picture
// would pass its bounds; only the rows that show something, trimmed, and a count of blank rows are
// held.
class PictureCollector : public GlyphLineSink {
 public:
  PictureCollector(int rows, int spacing, const PictureBounds& bounds) : rows_(rows), spacing_(spacing), bounds_(bounds) {}
  bool TakeLine(const GlyphLine& line) override;
  // The picture passed its bounds; its size then is the size it had reached.
  bool Overflowed() const { return overflowed_; }
  int64_t Width() const { return width_; }
  int64_t Height() const { return height_; }
  // The picture; empty when no row shows anything.
  Glyph Picture() const;

 private:
  int rows_;
  int spacing_;
  PictureBounds bounds_;
  // The rows from the first that shows something, one after the other, each as wide as it shows
  // (a blank row none), so that a row costs its cells and one offset.
  std::vector<uint16_t> shown_;
  std::vector<std::size_t> rowEnds_;  // where each row's cells end in shown_
  int64_t blankAfter_ = 0;            // blank rows after the last of them
  int64_t width_ = 0;
  int64_t height_ = 0;  // rows from the first to the last that show something
  bool overflowed_ = false;
  std::vector<uint16_t> cells_;
};

}  // namespace tessalum
