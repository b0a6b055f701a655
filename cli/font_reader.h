// The one font reader of every command: the bytes of the file (or of standard input), decoded as a
// font of any format the commands take (formats/any_font.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/option_table.h"
#include "cli/tool_context.h"
#include "cli/tool_font_file.h"
#include "formats/any_font.h"

namespace tessalum {

// Reads the font at path ("-" standard input). Empty on success (a font file whose header the
// editor would reject included, flagged in lcf); otherwise the problem, for "tessalum: PATH: problem".
std::string ReadAnyFont(const ToolContext& tool, const std::string& path, FontChoice choice, ReadFont& font);

// The --font N entry of a command's options (1 to kMostFontNumber), the font of a TheDraw-style
// file, into number.
template <typename Arguments>
Option<Arguments> FontOption(std::optional<int> Arguments::*number, std::string_view help) {
  return NumberOption("--font", "--font N", 1, kMostFontNumber, number, help);
}

}  // namespace tessalum
