// Running the whole program on a machine: the console and DOS services over it, the program-wide
// state, the start-up sequence, and the end the program takes (exit code and whether its last
// screen should stay readable).
#pragma once

#include "platform/pc/pc.h"
#include "shell/program_end.h"

namespace tessalum {

// Runs the program to its end and reports how it ended.
ProgramEnd RunProgram(Pc& pc);

}  // namespace tessalum
