// Laying out and printing any text in a font of glyphs of many widths and heights, with any
// spacing, space width, width limit and skipping. Properties: a layout either names a missing
// character or holds only glyphs of the font and spaces; the text given in two pieces, split
// anywhere, gives the same lines as given whole; with a width limit every line fits it unless it is
// a single glyph wider than the limit; the printed text has one row per font row for every line of
// glyphs, none wider than its line.
//
// Input: spacing, space width, width limit (0: none), flags (bit 0 skip missing, bit 1 code page
// 437 bytes, bit 2 colours, bit 3 right to left, bit 4 the space's own glyph), where the text is
// split (a 16-bit number), then the text as UTF-8 (an input that is not UTF-8 is passed over).
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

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

// Keeps every line of glyphs it is given.
struct LineKeeper : GlyphLineSink {
  std::vector<GlyphLine> lines;
  bool TakeLine(const GlyphLine& line) override {
    lines.push_back(line);
    return true;
  }
};

bool SameLines(const std::vector<GlyphLine>& a, const std::vector<GlyphLine>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k) {
    if (a[k].size() != b[k].size()) return false;
    for (std::size_t i = 0; i < a[k].size(); ++i)
      if (a[k][i].glyph != b[k][i].glyph || a[k][i].width != b[k][i].width || a[k][i].spaceGlyph != b[k][i].spaceGlyph)
        return false;
  }
  return true;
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
  settings.rightToLeft = (flags & 8) != 0;
  const std::size_t split = input.Word();
  std::u32string text;
  if (DecodeUtf8(input.Rest(), text)) return 0;

  const GlyphFont& font = Font();
  settings.spaceGlyph = (flags & 16) != 0 ? font.Find(U' ') : nullptr;  // a FIGlet font's own space
  LineKeeper whole;
  TextLayout layout(font, settings, whole);
  layout.Add(text);
  layout.Finish();
  const std::optional<MissingCharacter> first = FirstMissing(font, text, settings);
  Require(layout.Missing().has_value() == first.has_value(), "the layout stops exactly where a check of the text does");
  if (layout.Missing()) {
    Require(!settings.skipMissing, "a missing character stops the layout only when not skipped");
    Require(layout.Missing()->character == first->character, "the layout stops at the first missing character");
    return 0;
  }
  LineKeeper pieces;
  TextLayout pieced(font, settings, pieces);
  const std::u32string_view view(text);
  const std::size_t cut = text.empty() ? 0 : split % (text.size() + 1);
  pieced.Add(view.substr(0, cut));
  pieced.Add(view.substr(cut));
  pieced.Finish();
  Require(SameLines(whole.lines, pieces.lines), "a text in pieces lays out as the whole text");

  uint64_t cells = 0;
  for (const GlyphLine& line : whole.lines) {
    int glyphs = 0;
    for (const LineItem& item : line) {
      if (item.glyph == nullptr) continue;
      ++glyphs;
      Require(item.width == item.glyph->width, "a glyph takes its own width");
    }
    const int64_t width = LineWidth(line, settings.spacing);
    if (settings.widthLimit && width > *settings.widthLimit)
      Require(glyphs == 1 && line.size() == 1, "only a single glyph may be wider than the limit");
    cells += static_cast<uint64_t>(width) * static_cast<uint64_t>(font.height);
  }
  const int rows = font.height;
  const OutputStyle style{settings.spacing, (flags & 2) != 0, (flags & 4) != 0};
  std::ostringstream out;
  TextLineDrawer drawer(out, rows, style);
  for (const GlyphLine& line : whole.lines) drawer.TakeLine(line);
  const std::string printed = out.str();
  Require(RowCount(printed) == whole.lines.size() * static_cast<std::size_t>(rows), "every line prints the font's rows");
  if (!style.cp437 && !style.colours) {
    std::u32string shown;
    Require(!DecodeUtf8(printed, shown), "the output is UTF-8");
    Require(shown.size() <= cells + RowCount(printed), "no more cells than the layout takes");
  }
  return 0;
}
