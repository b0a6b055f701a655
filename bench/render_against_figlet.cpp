// render against figlet, each a whole process, in turns, on the same font and text: the sample font
// Double (as a font file for render, exported as a FIGlet font for figlet) and texts of 1,000,
// 100,000 and 1,000,000 characters on standard input, wrapped at 80 columns (figlet's -w 81, as it
// fills one column less than its width). Then the start-up alone: `tessalum --version` against
// `figlet -v`. Counters: each program's mean time, highest peak resident memory and page faults, and
// tessalum's as a multiple of figlet's. Targets: render's time at most 1 x and its peak memory at
// most 1.5 x figlet's at every length; --version within 1.05 x.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/support/measured_process.h"
#include "bench/support/sample_text.h"
#include "cli/command_line.h"
#include "tests/e2e/support/pty_terminal.h"

namespace tessalum {
namespace {

namespace fs = std::filesystem;

int RunTool(std::vector<std::string> args) {
  std::ostringstream out, err;
  ToolContext tool(out, err, false);
  return RunCommandLine(tool, args).exitCode;
}

// The sample font in both forms, and the texts, in a folder of their own.
struct Work {
  Work() {
    folder = fs::temp_directory_path() / ("tessalum-figlet-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    lcf = (folder / "DOUBLE.LCF").string();
    if (RunTool({"import", TESSALUM_SOURCE_DIR "/fonts/double.flf", lcf, "--force"}) != 0 ||
        RunTool({"export", lcf, "--flf", (folder / "double.flf").string(), "--force"}) != 0)
      std::abort();
  }
  ~Work() { fs::remove_all(folder); }
  // A text of length characters: the sample sentence again and again, no newline.
  std::string Text(int64_t length) {
    const std::string path = (folder / ("text-" + std::to_string(length))).string();
    if (!fs::exists(path)) {
      const std::string sentence = bench::ThousandCharacterText();
      std::ofstream out(path, std::ios::binary);
      for (int64_t written = 0; written < length; written += 1000)
        out.write(sentence.data(), static_cast<std::streamsize>(std::min<int64_t>(1000, length - written)));
    }
    return path;
  }
  fs::path folder;
  std::string lcf;
};

Work& SampleWork() {
  static Work work;
  return work;
}

void Report(benchmark::State& state, const bench::PairedCost& cost) {
  if (!cost.ok) state.SkipWithError("a program failed (is figlet installed?)");
  const double rounds = cost.rounds > 0 ? cost.rounds : 1;
  state.counters["tessalum_ms"] = cost.seconds[0] * 1000 / rounds;
  state.counters["figlet_ms"] = cost.seconds[1] * 1000 / rounds;
  state.counters["time_x"] = cost.seconds[1] > 0 ? cost.seconds[0] / cost.seconds[1] : 0;
  state.counters["tessalum_peak_kb"] = static_cast<double>(cost.peakKilobytes[0]);
  state.counters["figlet_peak_kb"] = static_cast<double>(cost.peakKilobytes[1]);
  state.counters["memory_x"] =
      cost.peakKilobytes[1] > 0 ? static_cast<double>(cost.peakKilobytes[0]) / static_cast<double>(cost.peakKilobytes[1]) : 0;
  state.counters["tessalum_faults"] = static_cast<double>(cost.pageFaults[0]) / rounds;
  state.counters["figlet_faults"] = static_cast<double>(cost.pageFaults[1]) / rounds;
}

void BM_RenderAgainstFiglet(benchmark::State& state) {
  Work& work = SampleWork();
  const std::string text = work.Text(state.range(0));
  const std::vector<std::string> render = {e2e::TessalumBinary(), "render", "--color=never", "--width", "80", work.lcf};
  const std::vector<std::string> figlet = {"figlet", "-d", work.folder.string(), "-f", "double", "-w", "81"};
  bench::PairedCost cost;
  for (auto _ : state) cost.Round(render, figlet, text);
  Report(state, cost);
}
BENCHMARK(BM_RenderAgainstFiglet)->Arg(1000)->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderAgainstFiglet)->Arg(100000)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderAgainstFiglet)->Arg(1000000)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_VersionAgainstFiglet(benchmark::State& state) {
  const std::vector<std::string> tessalum = {e2e::TessalumBinary(), "--version"};
  const std::vector<std::string> figlet = {"figlet", "-v"};
  bench::PairedCost cost;
  for (auto _ : state) cost.Round(tessalum, figlet);
  Report(state, cost);
}
BENCHMARK(BM_VersionAgainstFiglet)->Iterations(400)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessalum

BENCHMARK_MAIN();
