// Entry point. The command line decides: a command (render, info, export, import, sheet, --help,
// --version) runs without the editor; otherwise the program runs on the terminal it was started in,
// loading the font the command line named, if any.
// When the program stopped to say why (a requirement not met), that screen is printed again on the
// terminal's normal screen once the terminal has been handed back, so the reason stays readable
// after the program has ended, and standard error says which requirement failed, the TERM seen
// and what to try; the exit status is then 1.
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "platform/host/data_folder.h"
#include "platform/host/host_files.h"
#include "platform/terminal/run_on_terminal.h"
#include "platform/text/code_page_437.h"
#include "platform/text/utf8.h"
#include "shell/requirement_advice.h"
#include "shell/run_program.h"

namespace {

void PrintScreen(const std::vector<std::string>& rows) {
  for (const std::string& row : rows) {
    std::string line;
    for (char c : row) line += tessalum::Utf8(tessalum::Cp437ToUnicode(static_cast<uint8_t>(c)));
    std::cout << line << '\n';
  }
  std::cout.flush();
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  tessalum::ToolContext tool(std::cout, std::cerr, tessalum::StandardOutputIsTerminal());
  tool.in = &std::cin;
  if (const char* fonts = std::getenv("TESSALUM_FONTS")) tool.fontPath = fonts;
  if (const char* figletFonts = std::getenv("FIGLET_FONTDIR")) tool.figletFontDir = figletFonts;
  tool.terminalColumns = tessalum::TerminalColumns();
  const tessalum::CommandLineOutcome outcome = tessalum::RunCommandLine(tool, args);
  if (!outcome.startEditor) {
    std::cout.flush();
    if (std::cout.good()) return outcome.exitCode;
    // A full disk or a closed pipe: the output is not whole, so the command has failed.
    std::cerr << "tessalum: standard output: write error\n";
    return tessalum::kExitFailure;
  }
  const tessalum::DataFolder data = tessalum::InstalledDataFolder();
  // Where a recovery file may go when the panel's path and the start-up folder take none.
  std::vector<std::string> spareFolders;
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') spareFolders.emplace_back(home);
  const char* temporary = std::getenv("TMPDIR");
  spareFolders.emplace_back(temporary != nullptr && *temporary != '\0' ? temporary : "/tmp");
  tessalum::ProgramEnd end;
  const int status = tessalum::RunOnTerminal([&end, &outcome, &data, &spareFolders](tessalum::Pc& pc) {
    end = tessalum::RunProgram(pc, outcome.fontPath, data.found ? data.path : std::string(), outcome.foreignFont,
                               spareFolders);
    return end.exitCode;
  });
  if (end.keepScreen) PrintScreen(end.screenRows);
  if (end.unmet != tessalum::UnmetRequirement::kNone) {
    const char* term = std::getenv("TERM");
    std::cerr << tessalum::RequirementAdvice(end.unmet, term ? std::optional<std::string_view>(term) : std::nullopt);
  }
  // What import said of a font of another format, readable once the terminal is the user's again.
  if (outcome.foreignFont)
    for (const std::string& note : outcome.foreignFont->notes) tool.Warn(outcome.fontPath, note);
  return status;
}
