// The program's command line. With no arguments the editor starts; with one operand that names no
// command the editor starts and loads that font (a font file, or a FIGlet, TOIlet or TheDraw-style
// font taken as import takes it, with --font N for the Nth font of a TheDraw-style file), but a
// lone word, without folder or extension, that names no file was meant as a command: a usage
// error, naming the command within two letters of it. Otherwise the first argument names a
// command (render, info, export, import, sheet) that runs to its end without the editor, or asks
// for the program's help or version. Exit codes: 0 success, 1 failure, 2 usage error.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cli/foreign_font_opening.h"
#include "cli/option_reader.h"
#include "cli/tool_context.h"

namespace tessalum {

// A command: its name, the text "tessalum NAME --help" prints, and the procedure that reads its
// arguments and runs it. The command line answers --help for every command alike and reports every
// usage problem alike: run records a problem with the reader and, when the reader is not complete
// afterwards, does nothing more (what it returns is then not used).
struct Command {
  std::string_view name;
  // Its help, made only when asked for: a start that runs a command (or prints the version) builds
  // no command's help text.
  std::string_view (*usage)();
  int (*run)(ToolContext& tool, OptionReader& arguments);
};

// Every command, in the order the program's help lists them.
std::span<const Command> Commands();

struct CommandLineOutcome {
  bool startEditor = false;
  std::string fontPath;  // the font to load once the editor has started; empty for none
  int exitCode = kExitSuccess;
  // fontPath as a font of another format, read as import reads it; nothing for a font file.
  std::optional<ForeignFont> foreignFont;
};

// args: the arguments after the program's name.
CommandLineOutcome RunCommandLine(ToolContext& tool, std::span<const std::string> args);

}  // namespace tessalum
