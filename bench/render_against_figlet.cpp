// render against figlet, each a whole process, in turns, on the same font and text: the sample font
// Double (as a font file for render, exported as a FIGlet font for figlet) and texts of 1,000,
// 100,000 and 1,000,000 characters on standard input, wrapped at 80 columns (figlet's -w 81, as it
// fills one column less than its width). Then the start-up alone: `tessalum --version` against
// `figlet -v`. Counters: each program's mean time, highest peak resident memory and page faults, and
// tessalum's as a multiple of figlet's. Targets: render's time at most 1 x and its peak memory at
// most 1.5 x figlet's at every length; --version within 1.05 x.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/support/measured_process.h"
#include "bench/support/sample_fonts.h"
#include "bench/support/sample_text.h"
#include "tests/e2e/support/pty_terminal.h"

namespace tessalum {
namespace {

namespace fs = std::filesystem;

// A file of length characters beside the sample fonts: the sample text again and again, no newline.
std::string TextFile(int64_t length) {
  const fs::path path = bench::TheSampleFonts().folder / ("text-" + std::to_string(length));
  if (!fs::exists(path)) {
    const std::string sample = bench::ThousandCharacterText();
    std::ofstream out(path, std::ios::binary);
    for (int64_t written = 0; written < length; written += 1000)
      out.write(sample.data(), static_cast<std::streamsize>(std::min<int64_t>(1000, length - written)));
  }
  return path.string();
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
  const bench::SampleFonts& fonts = bench::TheSampleFonts();
  const std::string text = TextFile(state.range(0));
  const std::vector<std::string> render = {e2e::TessalumBinary(), "render", "--color=never", "--width", "80", fonts.lcf};
  const std::vector<std::string> figlet = {"figlet", "-d", fonts.folder.string(), "-f", "double", "-w", "81"};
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
