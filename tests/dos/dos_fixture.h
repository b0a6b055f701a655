// Test fixtures of the DOS services: a temporary folder reached either through the machine's own
// drive C: (the Linux root, as the program sees it when it runs) or as a drive D: mapped to it (the
// headless configuration, where faults are injected), with helpers to make and inspect its files.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "dos/dos_services.h"
#include "tests/support/rig.h"

namespace tessalum::test {

// A fresh folder under /tmp whose name is a valid upper-case 8.3 name, removed afterwards.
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

enum class Backend { kMachineDrive, kMappedDrive };

inline std::string BackendName(const ::testing::TestParamInfo<Backend>& info) {
  return info.param == Backend::kMachineDrive ? "MachineDrive" : "MappedDrive";
}

// A machine whose DOS services reach the temporary folder. With kMappedDrive the folder is drive D:
// and D: is current; with kMachineDrive the folder is C:\TMP\<leaf> on the default drives, and the
// process's working directory is put back afterwards.
class DosFixture {
 public:
  explicit DosFixture(Backend backend = Backend::kMappedDrive) {
    char* cwd = getcwd(nullptr, 0);
    startDirectory_ = cwd != nullptr ? cwd : "/";
    std::free(cwd);
    if (backend == Backend::kMappedDrive) {
      rig.pc.dos.MapDrive('D', folder.path);
      rig.pc.dos.SelectDrive(3);
      root = "D:";
      letter = 'D';
    } else {
      root = "C:\\TMP\\" + folder.leaf;
      letter = 'C';
    }
  }
  ~DosFixture() {
    if (chdir(startDirectory_.c_str()) != 0) std::perror("chdir");
  }

  // The DOS name of a file of the folder: Name("A.TXT") is D:\A.TXT or C:\TMP\<leaf>\A.TXT.
  std::string Name(const std::string& relative) const { return root + "\\" + relative; }

  Rig rig;
  DosServices dos{rig.pc};
  TempFolder folder;
  std::string root;
  char letter = 'D';

 private:
  std::string startDirectory_;
};

class DosTest : public ::testing::Test, public DosFixture {};

class DosBackendTest : public ::testing::TestWithParam<Backend>, public DosFixture {
 public:
  DosBackendTest() : DosFixture(GetParam()) {}
};

}  // namespace tessalum::test
