// The help file's full name from the start-up path.
#include "panel/help_file_path.h"

namespace tessalum {

std::string HelpFilePath(std::string_view currentPath) {
  std::string path(currentPath);
  if (path.size() != 3) path += '\\';
  return path + std::string(kHelpFileName);
}

}  // namespace tessalum
