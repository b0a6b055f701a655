// The sample font Double as the rendering benchmarks give it to render and to figlet: as a font
// file imported from fonts/double.flf and exported again as a FIGlet font, both in a folder of the
// benchmark's own that lives for the run.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"

namespace tessalum::bench {

struct SampleFonts {
  SampleFonts() {
    folder = std::filesystem::temp_directory_path() / ("tessalum-render-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    lcf = (folder / "DOUBLE.LCF").string();
    if (Run({"import", TESSALUM_SOURCE_DIR "/fonts/double.flf", lcf, "--force"}) != 0 ||
        Run({"export", lcf, "--flf", (folder / "double.flf").string(), "--force"}) != 0)
      std::abort();
  }
  ~SampleFonts() { std::filesystem::remove_all(folder); }

  static int Run(std::vector<std::string> args) {
    std::ostringstream out, err;
    ToolContext tool(out, err, false);
    return RunCommandLine(tool, args).exitCode;
  }

  std::filesystem::path folder;  // holds DOUBLE.LCF and double.flf
  std::string lcf;
};

inline SampleFonts& TheSampleFonts() {
  static SampleFonts fonts;
  return fonts;
}

}  // namespace tessalum::bench
