// The 'info' command.
#pragma once

#include <string_view>

#include "cli/option_reader.h"
#include "cli/tool_context.h"

namespace tessalum {

// The text of "tessalum info --help".
std::string_view InfoUsage();

// Reads the command's arguments from arguments and, when they are complete, runs it.
int RunInfoCommand(ToolContext& tool, OptionReader& arguments);

}  // namespace tessalum
