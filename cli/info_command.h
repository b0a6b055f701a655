// The 'info' command.
#pragma once

#include <span>
#include <string>

#include "cli/tool_context.h"

namespace tessalum {

int RunInfoCommand(ToolContext& tool, std::span<const std::string> args);

}  // namespace tessalum
