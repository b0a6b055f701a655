// Dispatching the command line to the editor or to one of the commands.
#include "cli/command_line.h"

#include <array>
#include <string_view>

#include "cli/export_command.h"
#include "cli/import_command.h"
#include "cli/info_command.h"
#include "cli/program_usage.h"
#include "cli/render_command.h"

namespace tessalum {

namespace {

using CommandEntry = int (*)(ToolContext&, std::span<const std::string>);

struct Command {
  std::string_view name;
  CommandEntry run;
};

constexpr std::array kCommands = {
    Command{"render", RunRenderCommand},
    Command{"info", RunInfoCommand},
    Command{"export", RunExportCommand},
    Command{"import", RunImportCommand},
};

CommandLineOutcome Exit(int code) { return {false, {}, code}; }

}  // namespace

CommandLineOutcome RunCommandLine(ToolContext& tool, std::span<const std::string> args) {
  if (args.empty()) return {true, {}, kExitSuccess};
  const std::string& first = args.front();
  for (const Command& command : kCommands)
    if (first == command.name) return Exit(command.run(tool, args.subspan(1)));
  if (first == "--help" || first == "-h" || first == "help") {
    tool.out << kProgramUsage;
    return Exit(kExitSuccess);
  }
  if (first == "--version" || first == "-V") {
    tool.out << kProgramVersionText;
    return Exit(kExitSuccess);
  }
  // "tessalum -- -odd-name.lcf" opens a font whose name starts with a dash.
  const bool dashed = first == "--";
  const std::span<const std::string> operands = dashed ? args.subspan(1) : args;
  if (operands.size() == 1 && (dashed || !operands.front().starts_with('-')))
    return {true, operands.front(), kExitSuccess};
  if (operands.size() > 1 && (dashed || !first.starts_with('-')))
    return Exit(tool.Usage("", "unknown command '" + first + "'"));
  return Exit(tool.Usage("", operands.empty() ? "no font file after '--'" : "unknown option '" + first + "'"));
}

}  // namespace tessalum
