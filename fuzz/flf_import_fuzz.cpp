// The FIGlet and TOIlet font reader over any bytes (the first file of a zip archive when they are
// one), and the writer over what it reads.
// Properties: every character the full reader gives render holds width x height cells of light
// grey or blank, no higher than the font, within the font's cell limit, none both kept and left
// out; the import reader accepts only a file the full reader reads with none of the 78 characters
// left out. A file the import reader accepts gives only glyphs of at most 14 x 16 cells holding width x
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
#include <vector>

#include "formats/flf_font.h"
#include "formats/glyph_font.h"
#include "fuzz/support/fuzz_bytes.h"
#include "fuzz/support/imported_glyphs.h"
#include "platform/host/zip_archive.h"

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
  std::span<const uint8_t> bytes(data, size);
  std::vector<uint8_t> member;
  if (LooksZipped(bytes)) {
    if (!UnzipFirstMember(bytes, 1u << 20, member).empty()) return 0;
    Require(member.size() <= 1u << 20, "an unpacked file stays within the limit");
    bytes = member;
  }
  const auto plain = [](uint16_t cell) { return cell == kBlankCell || cell >> 8 == kPlainAttribute; };
  GlyphFont full;
  const bool fullRead = DecodeFigletFont(bytes, full).empty();
  if (fullRead) CheckFullFont(full, plain, "a FIGlet cell is blank or light grey on black");
  ImportedFont font;
  const bool imported = DecodeFlfFont(bytes, font).empty();
  Require(!imported || fullRead, "what import reads, the full reader reads");
  if (!imported) return 0;
  for (const auto& [character, reason] : full.leftOut)
    Require(!CharacterIndexOf(character).has_value(), "import refuses a font that leaves out one of the 78");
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
