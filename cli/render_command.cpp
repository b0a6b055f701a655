// The 'render' command (not yet built).
#include "cli/render_command.h"

namespace tessalum {

int RunRenderCommand(ToolContext& tool, std::span<const std::string>) {
  tool.err << "tessalum: render: not available yet\n";
  return kExitFailure;
}

}  // namespace tessalum
