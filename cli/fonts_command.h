// The 'fonts' command: every font render can find by name, in the order render looks for them.
#pragma once

#include <string_view>

#include "cli/option_reader.h"
#include "cli/tool_context.h"

namespace tessalum {

// The text of "tessalum fonts --help".
std::string_view FontsUsage();

// Reads the command's arguments from arguments and, when they are complete, runs it.
int RunFontsCommand(ToolContext& tool, OptionReader& arguments);

// Whether name matches pattern, case ignored: '*' any run of characters, '?' any one; a pattern
// without either matches the names that contain it.
bool FontNameMatches(std::string_view pattern, std::string_view name);

}  // namespace tessalum
