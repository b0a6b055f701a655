// The FIGlet and TOIlet font reader over any bytes as import and export run it: DecodeAnyFont (the
// first file of a zip archive when they are one), then ImportForeignFont; and the writer over what
// it keeps.
// Properties: every character the reader gives render holds width x height cells of light grey or
// blank, no higher than the font, within the font's cell limit, none both kept and left out.
// What import keeps is only glyphs of at most 14 x 16 cells holding width x height cells, each with
// a visible cell, every cell blank or in attribute 0x07, never a character the reader left out; a
// glyph is marked as cut only when its size in the file was over 14 x 16 in some direction; strictly,
// a font that leaves out one of the 78 is refused. Writing the kept glyphs (cut from a store as
// export cuts them) gives a font the reader reads with none of the 78 left out, and importing it
// gives the same cut glyphs, cell for cell, blank cells matching blank cells whatever their codes.
//
// Input: the font file's bytes.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "formats/any_font.h"
#include "formats/flf_font.h"
#include "formats/font_import.h"
#include "formats/glyph_font.h"
#include "fuzz/support/fuzz_bytes.h"
#include "fuzz/support/imported_glyphs.h"

namespace tessalum::fuzz {
namespace {

bool SameLook(const GlyphFont& a, const GlyphFont& b) {
  if (a.glyphs.size() != b.glyphs.size()) return false;
  for (const auto& [character, x] : a.glyphs) {
    const Glyph* found = b.Find(character);
    if (found == nullptr) return false;
    const Glyph& y = *found;
    if (x.width != y.width || x.height != y.height) return false;
    for (std::size_t k = 0; k < x.cells.size(); ++k) {
      const bool blank = CellBlank(x.cells[k]);
      if (blank != CellBlank(y.cells[k]) || (!blank && x.cells[k] != y.cells[k])) return false;
    }
  }
  return true;
}

bool LeavesOutOneOfTheSet(const GlyphFont& font) {
  for (const auto& [character, left] : font.leftOut)
    if (CharacterIndexOf(character).has_value()) return true;
  return false;
}

}  // namespace
}  // namespace tessalum::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace tessalum;
  using namespace tessalum::fuzz;
  const auto plain = [](uint16_t cell) { return cell == kBlankCell || cell >> 8 == kPlainAttribute; };
  ReadFont read;
  if (!DecodeAnyFont(std::span<const uint8_t>(data, size), {}, read).empty()) return 0;
  if (read.format != FontFormat::kFiglet && read.format != FontFormat::kToilet) return 0;
  CheckFullFont(read.glyphs, plain, "a FIGlet cell is blank or light grey on black");
  const FontImport taken = ImportForeignFont(read, false);
  const bool anyLeftOut = LeavesOutOneOfTheSet(read.glyphs);
  Require(!anyLeftOut || !ImportForeignFont(read, true).refusal.empty(), "strictly, a font leaving out one of the 78 is refused");
  if (!taken.refusal.empty()) return 0;
  for (const auto& [character, left] : read.glyphs.leftOut)
    Require(taken.kept.font.Find(character) == nullptr, "a character left out is not kept");
  CheckImportedGlyphs(taken.kept, plain, "a FIGlet cell is blank or light grey on black");
  const GlyphFont cut = CutLcfFont(StoreOfGlyphs(taken.kept.font));
  std::string text;
  if (!EncodeFlfFont(cut, "FUZZ.LCF", text).empty()) return 0;  // no printable character left for a hardblank
  ReadFont again;
  const std::span<const uint8_t> written(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  Require(DecodeAnyFont(written, {}, again).empty(), "the reader accepts what the writer writes");
  Require(!LeavesOutOneOfTheSet(again.glyphs), "the reader leaves out none of what the writer writes");
  const FontImport back = ImportForeignFont(again, false);
  Require(back.refusal.empty(), "import takes what the writer writes");
  Require(SameLook(cut, CutLcfFont(StoreOfGlyphs(back.kept.font))), "writing and reading back keeps the cut glyphs");
  return 0;
}
