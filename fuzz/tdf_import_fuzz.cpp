// The TheDraw-style font reader over any bytes, every font of the file; the first as import and
// export take it (DecodeAnyFont, then ImportForeignFont); and the writer over what import keeps.
// Properties: the list of fonts numbers them from 1, each within the file; every font of it the
// full reader accepts gives characters of width x height cells, no cell of code 0 or 13, no higher
// than the font, within the cell limit. What import keeps of a file is only glyphs of at most 14 x 16 cells holding width x
// height cells, each with a visible cell and no cell of code 0 or 13 (they end glyphs and rows); a
// glyph is marked as cut only when its size in the file was over 14 x 16. Writing the kept
// glyphs (cut from a store as export cuts them) gives a file the reader accepts, and importing it
// gives the same cut glyphs, cell for cell, attributes included, with no code changed.
//
// Input: the font file's bytes.
#include <cstddef>
#include <cstdint>
#include <span>

#include "formats/any_font.h"
#include "formats/font_import.h"
#include "formats/glyph_font.h"
#include "formats/tdf_font.h"
#include "fuzz/support/fuzz_bytes.h"
#include "fuzz/support/imported_glyphs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace tessalum;
  using namespace tessalum::fuzz;
  const std::span<const uint8_t> bytes(data, size);
  const auto noTerminator = [](uint16_t cell) { return (cell & 0xFF) != 0 && (cell & 0xFF) != 13; };
  TdfDirectory directory;
  if (ReadTdfDirectory(bytes, directory).empty()) {
    for (std::size_t k = 0; k < directory.fonts.size(); ++k) {
      const TdfFontEntry& entry = directory.fonts[k];
      Require(entry.number == static_cast<int>(k + 1), "fonts are numbered from 1 in order");
      Require(entry.headerAt + 213 + entry.blockSize <= size, "a listed font lies within the file");
      GlyphFont full;
      if (DecodeTdfFont(bytes, entry.number, full).empty())
        CheckFullFont(full, noTerminator, "no cell has a code that ends a glyph or a row");
    }
  }
  ReadFont read;
  if (!DecodeAnyFont(bytes, {}, read).empty() || read.format != FontFormat::kTheDraw) return 0;
  const FontImport taken = ImportForeignFont(read, false);
  if (!taken.refusal.empty()) return 0;
  CheckImportedGlyphs(taken.kept, noTerminator, "no cell has a code that ends a glyph or a row");
  const GlyphFont cut = CutLcfFont(StoreOfGlyphs(taken.kept.font));
  const TdfEncoding written = EncodeTdfFont(cut, "FUZZ");
  Require(written.notesChanged.empty(), "no code is changed on the way out");
  ReadFont again;
  Require(DecodeAnyFont(written.bytes, {}, again).empty(), "the reader accepts what the writer writes");
  const FontImport back = ImportForeignFont(again, false);
  Require(back.refusal.empty(), "import takes what the writer writes");
  Require(CutLcfFont(StoreOfGlyphs(back.kept.font)).glyphs == cut.glyphs, "writing and reading back keeps the cut glyphs exactly");
  return 0;
}
