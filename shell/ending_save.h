// The program's work kept when a hang-up or a termination request ends it: with a changed font the
// store is written as a recovery font file (the panel's path first, then the start-up folder, then
// the spare folders, the home folder and the temporary folder) before the terminal is given back,
// and the line for standard error says where it went, or that it could not be kept. With nothing
// changed (also after a save that finished), and for a request whose default dumps core, nothing is
// written or said.
#pragma once

#include <string>
#include <vector>

#include "platform/pc/host.h"
#include "shell/program.h"

namespace tessalum {

// What happens for an ending request; the line for standard error (empty: nothing to say).
// spareFolders are Linux paths.
std::string SaveWorkOnEnding(Program& program, EndingRequest request, const std::vector<std::string>& spareFolders = {});

// Hands SaveWorkOnEnding to the machine's backend for the rest of the run.
void ArmEndingSave(Program& program, std::vector<std::string> spareFolders = {});

}  // namespace tessalum
