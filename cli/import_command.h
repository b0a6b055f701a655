// The 'import' command.
#pragma once

#include <string_view>

#include "cli/option_reader.h"
#include "cli/tool_context.h"

namespace tessalum {

// The text of "tessalum import --help".
std::string_view ImportUsage();

// Reads the command's arguments from arguments and, when they are complete, runs it.
int RunImportCommand(ToolContext& tool, OptionReader& arguments);

}  // namespace tessalum
