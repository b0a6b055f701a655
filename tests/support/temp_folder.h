// A fresh empty folder for a test: under /tmp, with a name that is a valid upper-case 8.3 name (so
// that DOS reaches it by its own name as C:\TMP\<leaf>), removed with everything in it at the end,
// read-only entries included. Helpers make and inspect the files in it.
#pragma once

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace tessalum::test {

class TempFolder {
 public:
  TempFolder() {
    std::random_device random;
    for (;;) {
      char name[16];
      std::snprintf(name, sizeof name, "TS%06X", static_cast<unsigned>(random() & 0xFFFFFF));
      leaf = name;
      path = "/tmp/" + leaf;
      if (mkdir(path.c_str(), 0755) == 0) break;
    }
  }
  ~TempFolder() {
    std::error_code error;
    // Read-only folders inside would stop the removal.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path, error)) {
      std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, error);
    }
    std::filesystem::remove_all(path, error);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::filesystem::path Path() const { return path; }

  std::string Host(const std::string& relative) const { return path + "/" + relative; }
  void Write(const std::string& relative, const std::string& bytes) const {
    std::filesystem::create_directories(std::filesystem::path(Host(relative)).parent_path());
    std::ofstream(Host(relative), std::ios::binary) << bytes;
  }
  std::string Read(const std::string& relative) const {
    std::ifstream in(Host(relative), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool Exists(const std::string& relative) const { return std::filesystem::exists(Host(relative)); }
  void MakeDirectory(const std::string& relative) const { std::filesystem::create_directories(Host(relative)); }
  void MakeReadOnly(const std::string& relative) const { chmod(Host(relative).c_str(), 0444); }
  std::size_t EntryCount(const std::string& relative = ".") const {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(Host(relative)),
                                                  std::filesystem::directory_iterator()));
  }

  std::string leaf;
  std::string path;
};

}  // namespace tessalum::test
