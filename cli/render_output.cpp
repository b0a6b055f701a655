// Drawing lines of glyphs as terminal text, row by row, or gathering them into a picture.
#include "cli/render_output.h"

#include <algorithm>

#include "pictures/ansi_pen.h"
#include "platform/text/code_page_437.h"
#include "platform/text/utf8.h"

namespace tessalum {

namespace {

// The cells of one row of a line of glyphs, spacing as blanks, a space as its glyph or blanks.
void CollectRow(const GlyphLine& line, int row, int spacing, bool trim, std::vector<uint16_t>& cells) {
  cells.clear();
  for (std::size_t k = 0; k < line.size(); ++k) {
    if (k > 0) cells.insert(cells.end(), static_cast<std::size_t>(spacing), kBlankCell);
    const LineItem& item = line[k];
    const Glyph* shown = item.glyph != nullptr ? item.glyph : item.spaceGlyph;
    // Rows below a glyph's own, and a space without a glyph, are blank.
    if (shown == nullptr || row >= shown->height) cells.insert(cells.end(), static_cast<std::size_t>(item.width), kBlankCell);
    else
      for (int column = 0; column < shown->width; ++column) cells.push_back(shown->At(row, column));
  }
  while (trim && !cells.empty() && CellBlank(cells.back())) cells.pop_back();
}

// A code page 437 byte a terminal would act on instead of showing (BEL, BS, ESC and the rest).
bool TerminalControl(uint8_t code) { return code < 0x20 || code == 0x7F; }

// The cell's character; true when it had to be blanked.
bool AppendCharacter(uint8_t code, bool cp437, std::string& out) {
  if (code == 0) code = ' ';
  if (!cp437) {
    AppendUtf8(Cp437ToUnicode(code), out);
    return false;
  }
  const bool control = TerminalControl(code);
  out.push_back(control ? ' ' : static_cast<char>(code));
  return control;
}

// Appends the row's text; gives the number of cells blanked for their control codes.
int64_t AppendRow(const std::vector<uint16_t>& cells, const OutputStyle& style, std::string& out) {
  int64_t blanked = 0;
  AnsiPen pen;
  for (uint16_t cell : cells) {
    if (style.colours) {
      // A blank cell shows only its background, which is black, so the foreground may stay.
      AnsiPen next = PenOfAttribute(static_cast<uint8_t>(cell >> 8));
      if (CellBlank(cell)) next = AnsiPen{pen.foreground, AnsiPen::kDefault};
      AppendPenChange(pen, next, out);
      pen = next;
    }
    blanked += AppendCharacter(static_cast<uint8_t>(cell & 0xFF), style.cp437, out) ? 1 : 0;
  }
  if (pen != AnsiPen{}) out += kAnsiReset;
  out += '\n';
  return blanked;
}

}  // namespace

bool TextLineDrawer::TakeLine(const GlyphLine& line) {
  // Row by row, so that only one row's text is held however tall the font.
  for (int row = 0; row < rows_ && out_.good(); ++row) {
    text_.clear();
    CollectRow(line, row, style_.spacing, !style_.keepTrailingBlanks, cells_);
    blankedControls_ += AppendRow(cells_, style_, text_);
    out_.write(text_.data(), static_cast<std::streamsize>(text_.size()));
  }
  return out_.good();  // nothing more once the output has failed (a closed pipe, a full disk)
}

bool PictureCollector::TakeLine(const GlyphLine& line) {
  if (overflowed_) return false;
  for (int row = 0; row < rows_; ++row) {
    CollectRow(line, row, spacing_, true, cells_);
    // Trimmed rows are empty exactly when they show nothing.
    if (cells_.empty()) {
      if (!rowEnds_.empty()) ++blankAfter_;
      continue;
    }
    width_ = std::max(width_, static_cast<int64_t>(cells_.size()));
    height_ += blankAfter_ + 1;
    if (width_ > bounds_.columns || height_ > bounds_.rows || height_ > bounds_.cells / width_) {
      overflowed_ = true;
      shown_ = {};
      rowEnds_ = {};
      return false;
    }
    rowEnds_.insert(rowEnds_.end(), static_cast<std::size_t>(blankAfter_), shown_.size());
    blankAfter_ = 0;
    shown_.insert(shown_.end(), cells_.begin(), cells_.end());
    rowEnds_.push_back(shown_.size());
  }
  return true;
}

Glyph PictureCollector::Picture() const {
  Glyph picture;
  if (rowEnds_.empty()) return picture;
  picture.width = static_cast<int>(width_);
  picture.height = static_cast<int>(height_);
  picture.cells.reserve(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
  std::size_t start = 0;
  for (const std::size_t end : rowEnds_) {
    picture.cells.insert(picture.cells.end(), shown_.begin() + static_cast<std::ptrdiff_t>(start),
                         shown_.begin() + static_cast<std::ptrdiff_t>(end));
    picture.cells.insert(picture.cells.end(), static_cast<std::size_t>(width_) - (end - start), kBlankCell);
    start = end;
  }
  return picture;
}

}  // namespace tessalum
