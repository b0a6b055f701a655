// Where the benchmarks find the programs they run: the test tools and the main binary are built
// next to the benchmark executables, unless the environment names them.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace tessalum::bench {

inline void LocateProgramsNextToThisOne() {
  char path[4096];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return;
  std::string directory(path, static_cast<std::size_t>(length));
  directory.erase(directory.rfind('/'));
  setenv("TESSALUM_TEST_TOOLS", directory.c_str(), 0);
  setenv("TESSALUM_BINARY", (directory + "/tessalum").c_str(), 0);
}

}  // namespace tessalum::bench
