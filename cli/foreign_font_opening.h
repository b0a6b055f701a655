// A FIGlet, TOIlet or TheDraw-style font named on the command line to be opened in the editor: read
// as import reads it (the same decoding, the same way of taking the 78 characters, the same lines
// for what was left out or cut), so that the editor starts with what import would have written.
// A file that is a font file, or no font at all, is not opened here: the editor loads it as a font
// file (refusing what is not one with its notice).
#pragma once

#include <optional>
#include <string>

#include "cli/tool_context.h"
#include "formats/foreign_font.h"

namespace tessalum {

struct ForeignFontOpening {
  std::optional<ForeignFont> font;  // nothing: not a font of another format
  std::string problem;              // not empty: a font of another format that cannot be opened
};

// fontNumber: --font's, the font of a TheDraw-style file to take (default the first).
ForeignFontOpening OpenForeignFont(const ToolContext& tool, const std::string& path, std::optional<int> fontNumber);

}  // namespace tessalum
