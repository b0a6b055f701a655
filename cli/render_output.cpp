// Drawing lines of glyphs as terminal text, row by row.
#include "cli/render_output.h"

#include <algorithm>

#include "pictures/ansi_pen.h"
#include "platform/text/code_page_437.h"
#include "platform/text/utf8.h"

namespace tessalum {

namespace {

// The cells of one row of a line of glyphs, spacing as blanks, a space as its glyph or blanks.
void CollectRow(const GlyphLine& line, int row, int spacing, std::vector<uint16_t>& cells) {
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
  while (!cells.empty() && CellBlank(cells.back())) cells.pop_back();
}

void AppendCharacter(uint8_t code, bool cp437, std::string& out) {
  if (code == 0) code = ' ';
  if (cp437) out.push_back(static_cast<char>(code));
  else
    AppendUtf8(Cp437ToUnicode(code), out);
}

void AppendRow(const std::vector<uint16_t>& cells, const OutputStyle& style, std::string& out) {
  AnsiPen pen;
  for (uint16_t cell : cells) {
    if (style.colours) {
      // A blank cell shows only its background, which is black, so the foreground may stay.
      AnsiPen next = PenOfAttribute(static_cast<uint8_t>(cell >> 8));
      if (CellBlank(cell)) next = AnsiPen{pen.foreground, AnsiPen::kDefault};
      AppendPenChange(pen, next, out);
      pen = next;
    }
    AppendCharacter(static_cast<uint8_t>(cell & 0xFF), style.cp437, out);
  }
  if (pen != AnsiPen{}) out += kAnsiReset;
  out += '\n';
}

}  // namespace

uint64_t LayoutCells(const std::vector<GlyphLine>& lines, int spacing, int rows) {
  uint64_t cells = 0;
  for (const GlyphLine& line : lines) cells += static_cast<uint64_t>(LineWidth(line, spacing)) * static_cast<uint64_t>(rows);
  return cells;
}

std::string DrawLines(const std::vector<GlyphLine>& lines, int rows, const OutputStyle& style) {
  std::string out;
  std::vector<uint16_t> cells;
  for (const GlyphLine& line : lines)
    for (int row = 0; row < rows; ++row) {
      CollectRow(line, row, style.spacing, cells);
      AppendRow(cells, style, out);
    }
  return out;
}

Glyph PictureOfLines(const std::vector<GlyphLine>& lines, int rows, int spacing) {
  std::vector<std::vector<uint16_t>> collected;
  std::vector<uint16_t> cells;
  for (const GlyphLine& line : lines)
    for (int row = 0; row < rows; ++row) {
      CollectRow(line, row, spacing, cells);
      collected.push_back(cells);
    }
  // Trimmed rows are empty exactly when they show nothing.
  const auto first = std::find_if(collected.begin(), collected.end(), [](const auto& row) { return !row.empty(); });
  const auto last = std::find_if(collected.rbegin(), collected.rend(), [](const auto& row) { return !row.empty(); }).base();
  Glyph picture;
  if (first >= last) return picture;
  for (auto row = first; row != last; ++row) picture.width = std::max(picture.width, static_cast<int>(row->size()));
  picture.height = static_cast<int>(last - first);
  picture.cells.reserve(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height));
  for (auto row = first; row != last; ++row) {
    row->resize(static_cast<std::size_t>(picture.width), kBlankCell);
    picture.cells.insert(picture.cells.end(), row->begin(), row->end());
  }
  return picture;
}

}  // namespace tessalum
