// A fresh folder of /tmp whose name is an upper-case 8.3 name (TF and six hexadecimal digits), for
// sessions that work with paths: DOS shows it under that very name whatever other folders come and
// go beside it, where a long name's BASE~N alias could change meanwhile. Folders made inside it
// get short upper-case names too. It is removed with everything in it at the end.
#pragma once

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace tessalum::e2e {

class ShortNamedFolder {
 public:
  ShortNamedFolder() {
    std::random_device random;
    for (;;) {
      char name[16];
      std::snprintf(name, sizeof name, "TF%06X", static_cast<unsigned>(random() & 0xFFFFFF));
      path_ = std::filesystem::path("/tmp") / name;
      if (std::filesystem::create_directory(path_)) break;
    }
  }
  ~ShortNamedFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ShortNamedFolder(const ShortNamedFolder&) = delete;
  ShortNamedFolder& operator=(const ShortNamedFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // Its name as DOS shows it, e.g. TF01A2B3.
  std::string Name() const { return path_.filename().string(); }
  // A folder inside it (name: upper case, at most 8 characters), made if it is not there.
  std::filesystem::path Folder(const std::string& name) const {
    std::filesystem::create_directories(path_ / name);
    return path_ / name;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace tessalum::e2e
