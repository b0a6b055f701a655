// The program's own --help and --version texts.
#pragma once

#include <string_view>

#include "common/program_version.h"

namespace tessalum {

// Holds the program's two fixed texts as constants joined from adjacent literals at compile time,
// so printing them builds nothing. TESSALUM_VERSION must be a macro that expands to a string
// literal, since it is pasted between two others; a variable there would not compile.
inline constexpr std::string_view kProgramVersionText = "tessalum " TESSALUM_VERSION "\n";

// Written by hand, unlike a command's help, which UsageText builds from its option table, so a
// change to a command's name or operands has to be made here too. Each literal needs its own \n or
// it runs into the next, and command descriptions start after 35 characters.
inline constexpr std::string_view kProgramUsage =
    "Usage: tessalum [FONT.LCF]\n"
    "       tessalum COMMAND [OPTION]... ARGUMENT...\n"
    "\n"
    "Without a command, starts the editor in this terminal (at least 80 x 25 cells,\n"
    "with colours and mouse reporting) and loads FONT.LCF when it is given;\n"
    "'tessalum -- FONT.LCF' opens a font whose name starts with a dash.\n"
    "'tessalum [--font N] IN.flf|IN.tlf|IN.tdf' opens a font of another format in\n"
    "the editor as import takes it, to be saved as IN.LCF.\n"
    "\n"
    "Commands:\n"
    "  render FONT.LCF TEXT...          print TEXT in the font, or draw it as a\n"
    "                                   picture (--png, --ans)\n"
    "  fonts [PATTERN] [--sample]       list the fonts render finds by name\n"
    "  info FONT.LCF                    describe the font: header, characters, sizes\n"
    "  export FONT.LCF --flf OUT.flf    write the font as a FIGlet font\n"
    "  export FONT.LCF --tdf OUT.tdf    write the font as a TheDraw-style colour font\n"
    "  import IN.flf|IN.tdf OUT.LCF     make a font file of a FIGlet or TheDraw-style\n"
    "                                   font\n"
    "  sheet FONT OUT.png               draw a specimen of the font's characters\n"
    "\n"
    "Options:\n"
    "  -h, --help     show this help and exit\n"
    "  -V, --version  show the version and the data folder, and exit\n"
    "\n"
    "'tessalum COMMAND --help' describes a command's options, 'man tessalum' the\n"
    "editor and every command.\n"
    "Exit status: 0 on success, 1 on failure, 2 on a usage error.\n";

}  // namespace tessalum
