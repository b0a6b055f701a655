// The program's top-level sequence: the shared tables, the title screen, the background filled row by row, the palette window, the FILE panel, the edit window with its
// markers, the hot zones of the panel's labels and buttons, the font named on the command line,
// then the main loop and the orderly end.
#pragma once

#include <optional>
#include <string>

#include "formats/foreign_font.h"
#include "shell/program.h"

namespace tessalum {

inline constexpr uint16_t kBackgroundRowDelay = 100;

// Every row a run of 80 light shades in black on cyan, one row per pause, from the top.
void FillBackground(Program& program);

// Everything before the main loop: the tables, the title screen (which may end the program), the
// whole start screen, ending with the complete hot-zone table.
void BuildStartScreen(Program& program);

// BuildStartScreen, the font named on the command line (fontPath, a Linux path; empty for none),
// MainEventLoop, QuitProgram. Ends the program by throwing ProgramEnd. A font of another format
// (foreign) counts as changed from the start, so that it is not lost without a question.
[[noreturn]] void StartUp(Program& program, const std::string& fontPath = {},
                          const std::optional<ForeignFont>& foreign = std::nullopt);

}  // namespace tessalum
