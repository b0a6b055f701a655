// How the program ends: QuitProgram and AbortProgram do their last screen work and then throw
// ProgramEnd, which unwinds to the program's entry so that the terminal is restored on the way out.
// A quit ends with exit code 0; an abort with 1, leaving its screen for the user to read and naming
// the requirement the terminal failed, for the explanation the entry prints after it.
#pragma once

#include <string>
#include <vector>

namespace tessalum {

struct Program;
struct Console;

enum class UnmetRequirement {
  kNone,
  kColours,
  kMouse,
};

struct ProgramEnd {
  int exitCode = 0;
  // True when the last screen explains why the program stopped and should stay readable.
  bool keepScreen = false;
  // That screen's rows (code page 437), to show again after the terminal is handed back.
  std::vector<std::string> screenRows;
  UnmetRequirement unmet = UnmetRequirement::kNone;
};

// Light grey on black, the start-up directory current again on its drive (a failure is ignored),
// pointer hidden, screen cleared, cursor shown; then ends the program.
[[noreturn]] void QuitProgram(Program& program);

// Called right after a "NOT met." line: prints "Aborting program..." and the Space-bar prompt,
// waits for the Space bar and ends the program with the screen as it is and the cursor off.
[[noreturn]] void AbortProgram(Console& console, UnmetRequirement unmet);

}  // namespace tessalum
