// Running the whole program on a machine: the console and DOS services over it, the program-wide
// state, the start-up sequence (with the font named on the command line), and the end the program
// takes (exit code and whether its last screen should stay readable).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "formats/foreign_font.h"
#include "platform/pc/pc.h"
#include "shell/program_end.h"

namespace tessalum {

// Runs the program to its end and reports how it ended. fontPath: the font to load once the
// start screen stands (a Linux path, absolute or relative to the working directory); empty for none.
// dataFolder: the installed data folder, whose help text is shown when the start-up directory has
// none; empty for none.
// foreign: fontPath as a font of another format, taken as import takes it.
// spareFolders: Linux folders a recovery file may go to when the panel's path and the start-up
// folder take none (the home folder, then the temporary folder).
ProgramEnd RunProgram(Pc& pc, const std::string& fontPath = {}, const std::string& dataFolder = {},
                      const std::optional<ForeignFont>& foreign = std::nullopt,
                      const std::vector<std::string>& spareFolders = {});

}  // namespace tessalum
