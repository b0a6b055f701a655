// The end-to-end sessions' folder: a test's own 8.3-named folder of /tmp (tests/support's
// TempFolder), which DOS shows under that very name whatever other folders come and go beside it,
// where a long name's BASE~N alias could change meanwhile; folders made inside it get short
// upper-case names too.
#pragma once

#include <filesystem>
#include <string>

#include "tests/support/temp_folder.h"

namespace tessalum::e2e {

class ShortNamedFolder : public test::TempFolder {
 public:
  // Its name as DOS shows it, e.g. TS01A2B3.
  std::string Name() const { return leaf; }
  // A folder inside it (name: upper case, at most 8 characters), made if it is not there.
  std::filesystem::path Folder(const std::string& name) const {
    MakeDirectory(name);
    return Path() / name;
  }
};

}  // namespace tessalum::e2e
