// Drawing a text with smushing in Debian's standard FIGlet font, whole process against figlet on
// the same font and text in the same run: `tessalum render -f standard TEXT` and `figlet -f
// standard TEXT`, each started with its output thrown away, for 1,000 and 100,000 characters
// (words wrapped at figlet's 80 columns). Target: tessalum at most as slow as figlet (ratio <= 1).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/support/sample_text.h"
#include "bench/support/spawned_process.h"
#include "tests/e2e/support/pty_terminal.h"

namespace tessalum {
namespace {

using bench::RunProcess;

constexpr const char* kFont = "/usr/share/figlet/standard.flf";

std::string Text(int64_t characters) {
  std::string text;
  while (static_cast<int64_t>(text.size()) < characters) text += bench::ThousandCharacterText();
  text.resize(static_cast<std::size_t>(characters));
  return text;
}

void BM_TessalumSmushed(benchmark::State& state) {
  const std::vector<std::string> args = {e2e::TessalumBinary(), "render", "--color=never", "-f", kFont, Text(state.range(0))};
  for (auto _ : state)
    if (!RunProcess(args)) state.SkipWithError("tessalum render failed (is figlet's standard font installed?)");
}
BENCHMARK(BM_TessalumSmushed)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_FigletSmushed(benchmark::State& state) {
  const std::vector<std::string> args = {"figlet", "-f", kFont, Text(state.range(0))};
  for (auto _ : state)
    if (!RunProcess(args)) state.SkipWithError("figlet failed (is it installed?)");
}
BENCHMARK(BM_FigletSmushed)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessalum

BENCHMARK_MAIN();
