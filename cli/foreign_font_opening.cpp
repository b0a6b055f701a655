// Reading a font of another format for the editor through import's own path.
#include "cli/foreign_font_opening.h"

#include "cli/font_reader.h"
#include "formats/font_import.h"
#include "formats/glyph_font.h"

namespace tessalum {

// Reads the file at path and turns it into a store with import's notes. The format is tested
// before the problem, so a font file, an empty file or an unknown format returns both members
// empty, while other failures, import's refusal included, return only the problem.
ForeignFontOpening OpenForeignFont(const ToolContext& tool, const std::string& path, std::optional<int> fontNumber) {
  ReadFont read;
  const std::string problem = ReadAnyFont(tool, path, FontChoice{fontNumber, false}, read);
  if (read.format == FontFormat::kLcf || read.refusal == FontRefusal::kEmpty ||
      read.refusal == FontRefusal::kNoFormat)
    return {};
  if (!problem.empty()) return {std::nullopt, problem};
  FontImport imported = ImportForeignFont(read, false);
  if (!imported.refusal.empty()) return {std::nullopt, imported.refusal};
  return {ForeignFont{StoreOfGlyphs(imported.kept.font), std::move(imported.notes)}, {}};
}

}  // namespace tessalum
