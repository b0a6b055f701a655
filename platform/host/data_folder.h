// Where the program's installed data is: the help text TESSHELP.TXT and the sample fonts in fonts/.
// An installed tree keeps them in share/tessalum beside the program's bin/ folder, so the folder is
// looked for relative to the program file first (an install moved or made with another prefix still
// finds its own), then at the folder the build was configured to install into.
#pragma once

#include <string>

namespace tessalum {

struct DataFolder {
  std::string path;    // absolute Linux folder, without a closing slash
  bool found = false;  // false: neither folder exists, and path is the configured one
};

// The folder beside programFile (../share/tessalum from its folder) when it exists, else the
// configured folder.
DataFolder FindDataFolder(const std::string& programFile, const std::string& configuredFolder);

// FindDataFolder for the running program (as /proc/self/exe names it) and the build's folder.
DataFolder InstalledDataFolder();

}  // namespace tessalum
