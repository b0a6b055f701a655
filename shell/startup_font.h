// The font named on the command line, loaded once the start screen stands and before the main
// loop, as [Load File] loads a chosen file: the file's folder becomes the FILE panel's path (the
// current directory of its drive, with the path and the free-space figure shown again), the file
// replaces the whole store and its DOS name (an alias for a Linux name that is not an 8.3 name)
// becomes the file name; the grid is blanked and the file name and the strip are shown. A name
// that nothing in its folder has is a new font: the store stays empty and the name, in the form
// every font file name takes, becomes the file name, with no notice. A file that is unreadable or
// rejected shows the "File format is..INCORRECT" notice and leaves the store empty; so does a
// folder that cannot be made current, which leaves the start-up path. The
// help file and the directory the program returns to stay those of the start-up directory.
#pragma once

#include <string>

#include "formats/foreign_font.h"
#include "shell/program.h"

namespace tessalum {

// hostPath: a Linux path, absolute or relative to the working directory; empty for none.
void LoadStartupFont(Program& program, const std::string& hostPath);

// A font of another format named on the command line, already taken as import takes it: its folder
// becomes the path as for a font file, its name made a font file's name (NAME.LCF, never the
// foreign file's own) the file name, its characters the store; the grid is blanked, the file name
// and the strip are shown, then import's lines in a notice box.
void OpenForeignStartupFont(Program& program, const std::string& hostPath, const ForeignFont& font);

}  // namespace tessalum
