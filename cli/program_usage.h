// The program's own --help and --version texts.
#pragma once

#include <string_view>

namespace tessalum {

#ifndef TESSALUM_VERSION
#define TESSALUM_VERSION "0"
#endif

inline constexpr std::string_view kProgramVersionText = "tessalum " TESSALUM_VERSION "\n";

inline constexpr std::string_view kProgramUsage =
    "Usage: tessalum [FONT.LCF]\n"
    "       tessalum COMMAND [OPTION]... ARGUMENT...\n"
    "\n"
    "Without a command, starts the editor (in a terminal of at least 80 x 25 cells), and loads\n"
    "FONT.LCF when it is given.\n"
    "\n"
    "Commands:\n"
    "  render FONT.LCF TEXT...        print TEXT in the font\n"
    "  info FONT.LCF                  list the font's characters and their sizes\n"
    "  export FONT.LCF --flf OUT.flf  write the font as a FIGlet font (or --tdf OUT.tdf, a TheDraw-style\n"
    "                                 colour font)\n"
    "  import IN.flf|IN.tdf OUT.LCF   make a font file from a FIGlet or TheDraw-style font\n"
    "\n"
    "'tessalum COMMAND --help' describes a command's options.\n"
    "  -h, --help     show this help and exit\n"
    "  -V, --version  show the version and exit\n"
    "\n"
    "Exit status: 0 on success, 1 on failure, 2 on a usage error.\n";

}  // namespace tessalum
