// The 'export' command.
#pragma once

#include <span>
#include <string>

#include "cli/tool_context.h"

namespace tessalum {

int RunExportCommand(ToolContext& tool, std::span<const std::string> args);

}  // namespace tessalum
