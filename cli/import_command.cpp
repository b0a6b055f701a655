// The 'import' command (not yet built).
#include "cli/import_command.h"

namespace tessalum {

int RunImportCommand(ToolContext& tool, std::span<const std::string>) {
  tool.err << "tessalum: import: not available yet\n";
  return kExitFailure;
}

}  // namespace tessalum
