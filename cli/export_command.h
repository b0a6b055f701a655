// The 'export' command.
#pragma once

#include <string_view>

#include "cli/option_reader.h"
#include "cli/tool_context.h"

namespace tessalum {

// The text of "tessalum export --help".
std::string_view ExportUsage();

// Reads the command's arguments from arguments and, when they are complete, runs it.
int RunExportCommand(ToolContext& tool, OptionReader& arguments);

}  // namespace tessalum
