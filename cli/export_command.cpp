// The 'export' command (not yet built).
#include "cli/export_command.h"

namespace tessalum {

int RunExportCommand(ToolContext& tool, std::span<const std::string>) {
  tool.err << "tessalum: export: not available yet\n";
  return kExitFailure;
}

}  // namespace tessalum
