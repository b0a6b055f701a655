// The one font reader of every command: the bytes of the file (or of standard input), decoded as a
// font of any format the commands take (formats/any_font.h).
#pragma once

#include <optional>
#include <string>

#include "cli/option_reader.h"
#include "cli/tool_context.h"
#include "cli/tool_font_file.h"
#include "formats/any_font.h"

namespace tessalum {

// Reads the font at path ("-" standard input). Empty on success (a font file whose header the
// editor would reject included, flagged in lcf); otherwise the problem, for "tessalum: PATH: problem".
std::string ReadAnyFont(const ToolContext& tool, const std::string& path, FontChoice choice, ReadFont& font);

// Takes the reader's current argument when it is --font N, the font of a TheDraw-style file (1 to
// kMostFontNumber), into number.
bool ReadFontOption(OptionReader& reader, std::optional<int>& number);

}  // namespace tessalum
