// The 'sheet' command: a specimen of a font's characters as a picture.
#pragma once

#include <string_view>

#include "cli/option_reader.h"
#include "cli/tool_context.h"

namespace tessalum {

// The text of "tessalum sheet --help".
std::string_view SheetUsage();

// Reads the command's arguments from arguments and, when they are complete, runs it.
int RunSheetCommand(ToolContext& tool, OptionReader& arguments);

}  // namespace tessalum
