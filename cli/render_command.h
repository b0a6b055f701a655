// The 'render' command.
#pragma once

#include <string_view>

#include "cli/option_reader.h"
#include "cli/tool_context.h"

namespace tessalum {

// The text of "tessalum render --help".
std::string_view RenderUsage();

// Reads the command's arguments from arguments and, when they are complete, runs it.
int RunRenderCommand(ToolContext& tool, OptionReader& arguments);

}  // namespace tessalum
