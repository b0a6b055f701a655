// The 'info' command (not yet built).
#include "cli/info_command.h"

namespace tessalum {

int RunInfoCommand(ToolContext& tool, std::span<const std::string>) {
  tool.err << "tessalum: info: not available yet\n";
  return kExitFailure;
}

}  // namespace tessalum
