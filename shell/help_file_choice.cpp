// The start-up directory's help text first, the installed one after it.
#include "shell/help_file_choice.h"

#include "dos/file_operations.h"
#include "dos/host_path_name.h"
#include "panel/help_file_path.h"

namespace tessalum {

std::string HelpFileToShow(Program& program) {
  const std::string& own = program.file.helpFilePath;
  if (FileExists(program.dos, own) || program.dataFolder.empty()) return own;
  const std::string installed =
      DosNameOfHostPath(program.dos, program.dataFolder + "/" + std::string(kHelpFileName));
  return !installed.empty() && FileExists(program.dos, installed) ? installed : own;
}

}  // namespace tessalum
