// Dispatching the command line to the editor or to one of the commands.
#include "cli/command_line.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/command_suggestion.h"
#include "cli/export_command.h"
#include "cli/font_reader.h"
#include "cli/fonts_command.h"
#include "cli/foreign_font_opening.h"
#include "cli/import_command.h"
#include "cli/info_command.h"
#include "cli/option_table.h"
#include "cli/program_usage.h"
#include "cli/render_command.h"
#include "cli/sheet_command.h"
#include "platform/host/data_folder.h"
#include "platform/host/host_files.h"

namespace tessalum {

namespace {

CommandLineOutcome Exit(int code) { return {false, {}, code, std::nullopt}; }

// Where the help text and the sample fonts are, for --version.
std::string DataFolderLine(const DataFolder& data) {
  return "Data folder: " + data.path + (data.found ? "" : " (not there: the program is not installed)") + "\n";
}

int RunCommand(ToolContext& tool, const Command& command, std::span<const std::string> args) {
  OptionReader arguments(args);
  const int code = command.run(tool, arguments);
  if (arguments.HelpAsked()) {
    tool.out << command.usage();
    return kExitSuccess;
  }
  if (arguments.Failed()) return tool.Usage(command.name, arguments.Problem());
  return code;
}

// The command (or help) a word is within two letters of.
std::optional<std::string_view> NearCommand(std::string_view word) {
  std::vector<std::string_view> names;
  for (const Command& command : Commands()) names.push_back(command.name);
  names.push_back("help");
  return NearestName(word, names);
}

// "unknown command 'rendr'", with the command it was near to.
std::string UnknownCommand(const std::string& word) {
  const std::optional<std::string_view> near = NearCommand(word);
  return "unknown command '" + word + "'" + (near ? "; did you mean '" + std::string(*near) + "'?" : "");
}

// A lone word (no folder, no extension) that names nothing there was meant as a command, not as
// a new font: the usage problem, or nothing when the word is a font's name.
std::string WordMeantAsCommand(const std::string& word) {
  if (word.find_first_of("./") != std::string::npos) return {};
  const HostOutput there = InspectHostOutput(word);
  if (there.exists || !there.problem.empty()) return {};
  if (NearCommand(word)) return UnknownCommand(word);
  return "'" + word + "' is neither a command nor a font file (a new font is named NAME.LCF)";
}

// The editor's own arguments: one font to open ("tessalum -- -odd-name.lcf" opens a font whose name
// starts with a dash) and, for a TheDraw-style font file, "--font N".
struct EditorArguments {
  std::optional<int> fontNumber;
};

const OptionTable<EditorArguments>& EditorOptions() {
  static const OptionTable<EditorArguments> table{
      0, {FontOption(&EditorArguments::fontNumber, "the font of a TheDraw-style font file to open")}};
  return table;
}

CommandLineOutcome EditorStart(ToolContext& tool, std::span<const std::string> args) {
  OptionReader reader(args);
  EditorArguments parsed;
  const std::vector<std::string> operands = ReadOptions(reader, EditorOptions(), parsed);
  const std::optional<int> fontNumber = parsed.fontNumber;
  if (reader.HelpAsked()) {
    tool.out << kProgramUsage;
    return Exit(kExitSuccess);
  }
  if (reader.Failed()) return Exit(tool.Usage("", reader.Problem()));
  if (operands.size() > 1) return Exit(tool.Usage("", UnknownCommand(operands.front())));
  if (operands.empty()) return Exit(tool.Usage("", fontNumber ? "--font needs a font to open" : "no font file after '--'"));
  if (operands.front().empty()) return Exit(tool.Usage("", EmptyFileName("font")));
  const bool dashed = args.front() == "--";
  if (std::string problem = dashed || fontNumber ? std::string() : WordMeantAsCommand(operands.front());
      !problem.empty())
    return Exit(tool.Usage("", problem));
  ForeignFontOpening foreign = OpenForeignFont(tool, operands.front(), fontNumber);
  if (!foreign.problem.empty()) return Exit(tool.Fail(operands.front(), foreign.problem));
  if (fontNumber && !foreign.font)
    return Exit(tool.Usage("", "--font takes a font of a FIGlet, TOIlet or TheDraw-style font file"));
  return {true, operands.front(), kExitSuccess, std::move(foreign.font)};
}

}  // namespace

std::span<const Command> Commands() {
  static const std::array kCommands = {
      Command{"render", RenderUsage, RunRenderCommand},
      Command{"fonts", FontsUsage, RunFontsCommand},
      Command{"info", InfoUsage, RunInfoCommand},
      Command{"export", ExportUsage, RunExportCommand},
      Command{"import", ImportUsage, RunImportCommand},
      Command{"sheet", SheetUsage, RunSheetCommand},
  };
  return kCommands;
}

CommandLineOutcome RunCommandLine(ToolContext& tool, std::span<const std::string> args) {
  if (args.empty()) return {true, {}, kExitSuccess, std::nullopt};
  const std::string& first = args.front();
  for (const Command& command : Commands())
    if (first == command.name) return Exit(RunCommand(tool, command, args.subspan(1)));
  if (first == "--help" || first == "-h" || first == "help") {
    tool.out << kProgramUsage;
    return Exit(kExitSuccess);
  }
  if (first == "--version" || first == "-V") {
    tool.out << kProgramVersionText << DataFolderLine(InstalledDataFolder());
    return Exit(kExitSuccess);
  }
  return EditorStart(tool, args);
}

}  // namespace tessalum
