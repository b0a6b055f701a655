// Laying out and printing any text in a font of glyphs of many widths and heights, with any
// spacing, space width, width limit and skipping. Properties: a layout either names a missing
// character or holds only glyphs of the font and spaces; with a width limit every line fits it
// unless it is a single glyph wider than the limit; the printed text has one row per font row for
// every line of glyphs, none wider than its line, and a cell count no larger than LayoutCells says.
//
// Input: spacing, space width, width limit (0: none), flags (bit 0 skip missing, bit 1 code page
// 437 bytes, bit 2 colours, bit 3 right to left, bit 4 the space's own glyph), then the text as UTF-8 (an input that is not UTF-8 is passed over).
#include <cstddef>
#include <cstdint>
#include <string>

#include "cli/render_layout.h"
#include "cli/render_output.h"
#include "fuzz/support/fuzz_bytes.h"
#include "platform/text/utf8.h"

namespace tessalum::fuzz {
namespace {

// The printable ASCII characters and a few beyond, every fifth left out; the others (code % 7)
// columns wide (0 for some) and (code % 5) + 1 of the font's five rows high, in colours that change
// with the code, as a FIGlet or TheDraw-style font gives them; the space has a glyph of 3 columns.
const GlyphFont& Font() {
  static const GlyphFont font = [] {
    GlyphFont made;
    made.height = 5;
    for (char32_t code : std::u32string(U" !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~\u00e9\u05d0\u2603")) {
      if (code % 5 == 0 && code != U' ') continue;
      Glyph glyph;
      glyph.width = code == U' ' ? 3 : static_cast<int>(code % 7);
      glyph.height = static_cast<int>(code % 5) + 1;
      for (int row = 0; row < glyph.height; ++row)
        for (int column = 0; column < glyph.width; ++column)
          glyph.cells.push_back(static_cast<uint16_t>(((code * 17 + static_cast<char32_t>(row)) & 0xFF) << 8 |
                                                      (0xB0 + static_cast<unsigned>(column + row) % 48)));
      made.glyphs.emplace(code, std::move(glyph));
    }
    return made;
  }();
  return font;
}

std::size_t RowCount(const std::string& text) {
  std::size_t rows = 0;
  for (char c : text) rows += c == '\n';
  return rows;
}

}  // namespace
}  // namespace tessalum::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace tessalum;
  using namespace tessalum::fuzz;
  FuzzBytes input(data, size);
  LayoutSettings settings;
  settings.spacing = input.Byte() % 9;
  settings.spaceWidth = input.Byte() % 9;
  if (const int limit = input.Byte() % 65; limit > 0) settings.widthLimit = limit;
  const uint8_t flags = input.Byte();
  settings.skipMissing = (flags & 1) != 0;
  std::u32string text;
  if (DecodeUtf8(input.Rest(), text)) return 0;

  const GlyphFont& font = Font();
  settings.spaceGlyph = (flags & 16) != 0 ? font.Find(U' ') : nullptr;  // a FIGlet font's own space
  TextLayout layout = LayOutText(font, text, settings);
  if (layout.missing) {
    Require(!settings.skipMissing, "a missing character stops the layout only when not skipped");
    return 0;
  }
  for (const GlyphLine& line : layout.lines) {
    int glyphs = 0;
    for (const LineItem& item : line) {
      if (item.glyph == nullptr) continue;
      ++glyphs;
      Require(item.width == item.glyph->width, "a glyph takes its own width");
    }
    if (settings.widthLimit && LineWidth(line, settings.spacing) > *settings.widthLimit)
      Require(glyphs == 1 && line.size() == 1, "only a single glyph may be wider than the limit");
  }
  if ((flags & 8) != 0) ReverseLines(layout.lines, settings.spacing, settings.widthLimit);  // right to left
  const int rows = font.height;
  const OutputStyle style{settings.spacing, (flags & 2) != 0, (flags & 4) != 0};
  const std::string printed = DrawLines(layout.lines, rows, style);
  Require(RowCount(printed) == layout.lines.size() * static_cast<std::size_t>(rows), "every line prints the font's rows");
  if (!style.cp437 && !style.colours) {
    std::u32string shown;
    Require(!DecodeUtf8(printed, shown), "the output is UTF-8");
    Require(shown.size() <= LayoutCells(layout.lines, settings.spacing, rows) + RowCount(printed),
            "no more cells than the layout takes");
  }
  return 0;
}
