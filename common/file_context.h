// The FILE panel's values, owned by the program for the whole run and handed by reference to the
// operations that read or change them: the current path (drive, colon and directory, with a closing
// backslash only at a root), the font file name (a base of at most 8 characters plus ".LCF"), the
// help file's full name (fixed at start-up) and the free bytes of the drive last queried.
#pragma once

#include <cstdint>
#include <string>

namespace tessalum {

struct FileContext {
  std::string currentPath;
  std::string currentFileName;
  std::string helpFilePath;
  int32_t freeBytes = 0;
};

}  // namespace tessalum
