// The program's command line. With no arguments the editor starts; with one operand that names no
// command the editor starts and loads that font file; otherwise the first argument names a command
// (render, info, export, import) that runs to its end without the editor, or asks for the program's
// help or version. Exit codes: 0 success, 1 failure, 2 usage error.
#pragma once

#include <span>
#include <string>

#include "cli/tool_context.h"

namespace tessalum {

struct CommandLineOutcome {
  bool startEditor = false;
  std::string fontPath;  // the font to load once the editor has started; empty for none
  int exitCode = kExitSuccess;
};

// args: the arguments after the program's name.
CommandLineOutcome RunCommandLine(ToolContext& tool, std::span<const std::string> args);

}  // namespace tessalum
