// The messages of the command-line tools.
#include "cli/tool_context.h"

#include "platform/text/shown_text.h"

namespace tessalum {

// Writes the tools' one-problem messages to err, passing file names and problems through
// ShownText; Fail and Usage also return the exit code, so a command can end by returning the call.
int ToolContext::Fail(std::string_view file, std::string_view problem) const {
  err << "tessalum: " << ShownText(file) << ": " << ShownText(problem) << '\n';
  return kExitFailure;
}

int ToolContext::Usage(std::string_view command, std::string_view problem) const {
  // An empty command gives 'tessalum --help' with a single space.
  err << "tessalum: " << ShownText(problem) << "\nTry 'tessalum " << command << (command.empty() ? "" : " ")
      << "--help'.\n";
  return kExitUsage;
}

void ToolContext::Warn(std::string_view file, std::string_view problem) const {
  err << "tessalum: warning: " << ShownText(file) << ": " << ShownText(problem) << '\n';
}

}  // namespace tessalum
