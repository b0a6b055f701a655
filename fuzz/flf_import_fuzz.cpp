// The FIGlet font reader over any bytes, and the writer over what it reads.
// Properties: a file the reader accepts gives only glyphs of at most 14 x 16 cells holding width x
// height cells, each with a visible cell, every cell blank or in attribute 0x07; a glyph is marked
// as cut only when its size in the file was over 14 x 16 in some direction. Writing the accepted
// glyphs (cut from a store as export cuts them) gives a font the reader accepts, and reading it back
// gives the same cut glyphs, cell for cell, blank cells matching blank cells whatever their codes.
//
// Input: the font file's bytes.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "cli/flf_font.h"
#include "cli/glyph_font.h"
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

}  // namespace
}  // namespace tessalum::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace tessalum;
  using namespace tessalum::fuzz;
  ImportedFont font;
  if (!DecodeFlfFont(std::span<const uint8_t>(data, size), font).empty()) return 0;
  const auto plain = [](uint16_t cell) { return cell == kBlankCell || cell >> 8 == kPlainAttribute; };
  CheckImportedGlyphs(font, plain, "a FIGlet cell is blank or light grey on black");
  const GlyphFont cut = CutLcfFont(StoreOfGlyphs(font.font));
  if (!cut.AnyVisible()) return 0;
  std::string text;
  if (!EncodeFlfFont(cut, "FUZZ.LCF", text).empty()) return 0;  // no printable character left for a hardblank
  ImportedFont again;
  const std::span<const uint8_t> written(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  Require(DecodeFlfFont(written, again).empty(), "the reader accepts what the writer writes");
  Require(SameLook(cut, CutLcfFont(StoreOfGlyphs(again.font))), "writing and reading back keeps the cut glyphs");
  return 0;
}
