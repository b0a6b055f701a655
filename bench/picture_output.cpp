// Pictures of the sample font Double, whole process: `tessalum render --png` of a text of 1,000
// characters wrapped at 80 columns, and `tessalum sheet` of the font; and, for comparison in the same
// run, Debian's ansilove converter turning the same pictures, written as ANSI art by --ans, into PNG
// images. Target: each tessalum command under 50 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/sample_text.h"
#include "bench/support/spawned_process.h"
#include "tests/e2e/support/pty_terminal.h"

namespace tessalum {
namespace {

namespace fs = std::filesystem;
using bench::RunProcess;

const std::string kFont = TESSALUM_SOURCE_DIR "/fonts/DOUBLE.LCF";

std::string Text() { return bench::ThousandCharacterText(); }

std::vector<std::string> RenderArgs(const std::string& outputOption, const std::string& output) {
  return {e2e::TessalumBinary(), "render", "--width", "80", "--force", outputOption, output, kFont, Text()};
}

// A folder for the pictures, with the two pictures also written as ANSI art for ansilove.
struct Pictures {
  Pictures() {
    folder = fs::temp_directory_path() / ("tessalum-picture-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    if (!RunProcess(RenderArgs("--ans", Path("text.ans"))) ||
        !RunProcess({e2e::TessalumBinary(), "sheet", "--force", "--ans", Path("sheet.ans"), kFont}))
      std::abort();
  }
  ~Pictures() { fs::remove_all(folder); }
  std::string Path(const std::string& name) const { return (folder / name).string(); }
  fs::path folder;
};

Pictures& Folder() {
  static Pictures pictures;
  return pictures;
}

void Measure(benchmark::State& state, const std::vector<std::string>& args, const char* failure) {
  for (auto _ : state)
    if (!RunProcess(args)) state.SkipWithError(failure);
}

void BM_RenderPngCommand(benchmark::State& state) {
  Measure(state, RenderArgs("--png", Folder().Path("text.png")), "tessalum render --png failed");
}
BENCHMARK(BM_RenderPngCommand)->Unit(benchmark::kMillisecond);

void BM_AnsiloveText(benchmark::State& state) {
  Measure(state, {"ansilove", "-q", "-S", Folder().Path("text.ans"), "-o", Folder().Path("text-ansilove.png")},
          "ansilove failed (is it installed?)");
}
BENCHMARK(BM_AnsiloveText)->Unit(benchmark::kMillisecond);

void BM_SheetPngCommand(benchmark::State& state) {
  Measure(state, {e2e::TessalumBinary(), "sheet", "--force", kFont, Folder().Path("sheet.png")},
          "tessalum sheet failed");
}
BENCHMARK(BM_SheetPngCommand)->Unit(benchmark::kMillisecond);

void BM_AnsiloveSheet(benchmark::State& state) {
  Measure(state, {"ansilove", "-q", "-S", Folder().Path("sheet.ans"), "-o", Folder().Path("sheet-ansilove.png")},
          "ansilove failed (is it installed?)");
}
BENCHMARK(BM_AnsiloveSheet)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessalum

BENCHMARK_MAIN();
