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
#include "tests/support/temp_folder.h"

namespace tessalum::test {

enum class Backend {
  kMachineDrive,
  kMappedDrive,
};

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
