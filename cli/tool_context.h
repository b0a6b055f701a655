// What a command-line tool works with: its standard streams, whether standard output is a terminal
// and how wide the terminal is, the font folders of the environment, and the messages it writes to standard error. Tests hand in
// string streams; the entry hands in the real streams. A tool builds its whole output first and
// writes it only when it has succeeded, so a failing command never prints part of a result; render
// alone prints as it goes, each line of glyphs as soon as it is laid out, so that its memory does not
// grow with the text.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "cli/exit_codes.h"

namespace tessalum {

struct ToolContext {
  std::ostream& out;
  std::ostream& err;
  bool outIsTerminal = false;
  std::istream* in = nullptr;  // standard input, for an input named "-" and render's text; none in most tests
  std::string fontPath;        // TESSALUM_FONTS: the folders render looks in for a font by name
  std::string figletFontDir;   // FIGLET_FONTDIR: figlet's own font folder, looked in after those
  int terminalColumns = 0;     // the terminal's width, for render -t; 0 when there is no terminal

  ToolContext(std::ostream& outIn, std::ostream& errIn, bool terminal) : out(outIn), err(errIn), outIsTerminal(terminal) {}

  // "tessalum: FILE: problem" on standard error; returns kExitFailure. Here and in the other
  // messages every control character of the file's name and of the problem is shown escaped, so that
  // no name or text from a file or the command line acts on the terminal.
  int Fail(std::string_view file, std::string_view problem) const;
  // "tessalum: problem" and a pointer to the command's help; returns kExitUsage.
  int Usage(std::string_view command, std::string_view problem) const;
  // "tessalum: warning: FILE: problem".
  void Warn(std::string_view file, std::string_view problem) const;
};

}  // namespace tessalum
