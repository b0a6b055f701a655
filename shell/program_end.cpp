// The orderly end after the main loop and the end taken when a requirement is not met.
#include "shell/program_end.h"

#include <string_view>

#include "console/keyboard.h"
#include "console/mouse.h"
#include "console/text_output.h"
#include "dos/file_operations.h"
#include "shell/program.h"
#include "shell/screen_text.h"
#include "shell/space_bar.h"

namespace tessalum {

namespace {
// Holds the two ways out of the program, both ending in a thrown ProgramEnd that carries the exit
// code and, for an abort, the screen's text and the failed requirement.
constexpr std::string_view kAborting = "Aborting program...";
constexpr std::string_view kSystemPrompt = "Press the Space Bar for SYSTEM";
}  // namespace

void QuitProgram(Program& program) {
  SetColours(program.console, 7, 0, 0);
  ChangeDirectory(program.dos, program.startupPath.Trimmed());
  HideMouse(program.console);
  ClearScreen(program.console);
  ShowCursor(program.console, true);
  throw ProgramEnd{0, false, {}};
}

void AbortProgram(Console& console, UnmetRequirement unmet) {
  PrintText(console, kAborting, 1);
  PrintText(console, "", 1);
  PrintText(console, "", 1);
  // The prompt has 30 characters, so it starts at column (80 - 30) / 2 = 25.
  MoveCursor(console, std::nullopt, static_cast<int16_t>((80 - kSystemPrompt.size()) / 2));
  PrintText(console, kSystemPrompt, 1);
  WaitForSpaceBar(console);
  // The screen is read here, while the console still exists; unwinding to RunProgram destroys it.
  throw ProgramEnd{1, true, ScreenText(console), unmet};
}

}  // namespace tessalum
