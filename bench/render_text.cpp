// Printing a text of 1,000 characters in the sample font Double: `render` in this process (reading
// the font file, cutting the glyphs, building the whole output), and, for comparison in the same
// run, the whole `tessalum render` command against Debian's figlet rendering the same font exported
// as a FIGlet font, each started as a process with its output thrown away, and each program's
// start-up alone. Target: the in-process render under 5 ms; goal: the command faster than figlet.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "bench/support/sample_fonts.h"
#include "bench/support/sample_text.h"
#include "bench/support/spawned_process.h"
#include "cli/command_line.h"
#include "tests/e2e/support/pty_terminal.h"

namespace tessalum {
namespace {

namespace fs = std::filesystem;
using bench::RunProcess;

std::string Text() { return bench::ThousandCharacterText(); }

bench::SampleFonts& SampleFonts() { return bench::TheSampleFonts(); }

void BM_RenderInProcess(benchmark::State& state) {
  const std::string text = Text();
  const std::string& lcf = SampleFonts().lcf;
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::ostringstream out, err;
    ToolContext tool(out, err, false);
    const std::vector<std::string> args = {"render", "--color=never", lcf, text};
    if (RunCommandLine(tool, args).exitCode != 0) state.SkipWithError("render failed");
    bytes = out.str().size();
  }
  state.counters["output_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_RenderInProcess)->Unit(benchmark::kMillisecond);

void BM_RenderCommand(benchmark::State& state) {
  const std::vector<std::string> args = {e2e::TessalumBinary(), "render", "--color=never", SampleFonts().lcf, Text()};
  for (auto _ : state)
    if (!RunProcess(args)) state.SkipWithError("tessalum render failed");
}
BENCHMARK(BM_RenderCommand)->Unit(benchmark::kMillisecond);

void BM_FigletCommand(benchmark::State& state) {
  const std::vector<std::string> args = {"figlet", "-d", SampleFonts().folder.string(), "-f", "double",
                                         "-w", "100000", Text()};
  for (auto _ : state)
    if (!RunProcess(args)) state.SkipWithError("figlet failed (is it installed?)");
}
BENCHMARK(BM_FigletCommand)->Unit(benchmark::kMillisecond);

// The start-up of each program alone (printing its version), to tell start-up from rendering.
void BM_TessalumStartOnly(benchmark::State& state) {
  const std::vector<std::string> args = {e2e::TessalumBinary(), "--version"};
  for (auto _ : state)
    if (!RunProcess(args)) state.SkipWithError("tessalum --version failed");
}
BENCHMARK(BM_TessalumStartOnly)->Unit(benchmark::kMillisecond);

void BM_FigletStartOnly(benchmark::State& state) {
  const std::vector<std::string> args = {"figlet", "-I", "0"};
  for (auto _ : state)
    if (!RunProcess(args)) state.SkipWithError("figlet -I 0 failed");
}
BENCHMARK(BM_FigletStartOnly)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessalum

BENCHMARK_MAIN();
