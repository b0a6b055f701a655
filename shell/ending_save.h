// The program's work kept when a hang-up or a termination request ends it: with a changed font the
// store is written as a recovery font file (the panel's path first, the start-up folder when that
// fails) before the terminal is given back, and the line for standard error says where it went, or
// that it could not be kept. With nothing changed, and for other signals, nothing is written or
// said.
#pragma once

#include <string>

#include "platform/pc/host.h"
#include "shell/program.h"

namespace tessalum {

// What happens for an ending request; the line for standard error (empty: nothing to say).
std::string SaveWorkOnEnding(Program& program, EndingRequest request);

// Hands SaveWorkOnEnding to the machine's backend for the rest of the run.
void ArmEndingSave(Program& program);

}  // namespace tessalum
