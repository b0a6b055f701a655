// The commands' peak resident memory on the largest inputs they take, against the 512 MiB the
// manual page states as every command's bound, and beside the tool a user would pick instead where
// one does the same work: a 16 MiB text in one line (figlet), the same text turned by a filter
// (toilet, which turns each line as it goes; render gathers the picture and refuses it at
// 16,777,216 cells), the same text one glyph a line, stacked and turned, 16 MB of empty lines
// turned (a row counts one cell), a frame of 3,000 borders (each refused once the picture would
// pass 16,777,216 cells); ANSI art of 4,000 lines
// of 4,000 glyphs, a PNG of 16 lines of 680; a FIGlet font of 16 MiB whose glyphs are 150,000
// columns wide read by info, import, export and sheet (figlet refuses such a font at once).
// Counters: the peak of each in kilobytes, render's as a share of the bound (of_bound, the target
// at most 1) and as a multiple of the peer's (memory_x). A refused input is measured too: the peak
// is what matters.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/support/measured_process.h"
#include "tests/e2e/support/pty_terminal.h"

namespace tessalum {
namespace {

namespace fs = std::filesystem;

constexpr double kBoundKilobytes = 512.0 * 1024;
constexpr int64_t kInputBytes = 16000000;

// The inputs, made once in a folder of the run's own.
struct Inputs {
  Inputs() {
    folder = fs::temp_directory_path() / ("tessalum-memory-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::ofstream(Path("text")) << std::string(kInputBytes, 'A');
    std::ofstream(Path("newlines")) << std::string(kInputBytes, '\n');
    // 4,000 lines of 4,000 glyphs: a picture within an ANSI art file's columns and rows.
    std::ofstream lines(Path("lines"));
    for (int line = 0; line < 4000; ++line) lines << std::string(4000, 'A') << '\n';
    // 16 lines of 680 glyphs: a picture just within a PNG's 4,096 columns and 524,288 cells.
    std::ofstream block(Path("block"));
    for (int line = 0; line < 16; ++line) block << std::string(680, 'A') << '\n';
    std::ofstream wide(Path("wide.flf"));
    // 102 glyphs of one row, each 150,000 columns: figlet's 95 ASCII and 7 German characters.
    wide << "flf2a$ 1 1 150002 -1 0\n";
    const std::string row = std::string(150000, '#') + "@@\n";
    for (int glyph = 0; glyph < 102; ++glyph) wide << row;
  }
  ~Inputs() { fs::remove_all(folder); }
  std::string Path(const std::string& name) const { return (folder / name).string(); }

  fs::path folder;
};

const Inputs& TheInputs() {
  static const Inputs inputs;
  return inputs;
}

std::string SourceFont(const std::string& name) { return std::string(TESSALUM_SOURCE_DIR) + "/fonts/" + name; }

bool Installed(const std::string& program) { return bench::MeasureProcess({"sh", "-c", "command -v " + program}).ok; }

struct MemoryCase {
  std::vector<std::string> tessalum;  // after the binary
  std::vector<std::string> peer;      // empty: no tool does the same work
  std::string input;                  // a file of the inputs for standard input, or empty
};

void Measure(benchmark::State& state, const MemoryCase& c) {
  const Inputs& inputs = TheInputs();
  std::vector<std::string> ours = {e2e::TessalumBinary()};
  ours.insert(ours.end(), c.tessalum.begin(), c.tessalum.end());
  const std::string input = c.input.empty() ? "/dev/null" : inputs.Path(c.input);
  long peak = 0;
  long peerPeak = 0;
  for (auto _ : state) {
    peak = std::max(peak, bench::PeakKilobytes(ours, input, bench::EndAsked::kAny));
    if (!c.peer.empty() && Installed(c.peer.front()))
      peerPeak = std::max(peerPeak, bench::PeakKilobytes(c.peer, input, bench::EndAsked::kAny));
  }
  if (peak == 0) state.SkipWithError("tessalum could not be run");
  state.counters["tessalum_peak_kb"] = static_cast<double>(peak);
  state.counters["of_bound"] = static_cast<double>(peak) / kBoundKilobytes;
  if (peerPeak > 0) {
    state.counters["peer_peak_kb"] = static_cast<double>(peerPeak);
    state.counters["memory_x"] = static_cast<double>(peak) / static_cast<double>(peerPeak);
  }
}

void BM_RenderOneLine(benchmark::State& state) {
  Measure(state, {{"render", "--color=never", SourceFont("double.flf")}, {"figlet", "-f", SourceFont("double.flf")}, "text"});
}
BENCHMARK(BM_RenderOneLine)->Iterations(1)->Unit(benchmark::kSecond);

void BM_RenderFiltered(benchmark::State& state) {
  Measure(state,
          {{"render", "--color=never", "-F", "flop", SourceFont("double.flf")}, {"toilet", "-d", SourceFont(""), "-f", "double", "-F", "flop"}, "text"});
}
BENCHMARK(BM_RenderFiltered)->Iterations(1)->Unit(benchmark::kSecond);

void BM_RenderOneGlyphALineStackedAndTurned(benchmark::State& state) {
  Measure(state, {{"render", "--color=never", "-w", "1", "--vertical", "-F", "flip:flop:180:left:border", SourceFont("double.flf")}, {}, "text"});
}
BENCHMARK(BM_RenderOneGlyphALineStackedAndTurned)->Iterations(1)->Unit(benchmark::kSecond);

void BM_RenderEmptyLinesFiltered(benchmark::State& state) {
  Measure(state, {{"render", "--color=never", "-F", "flop", SourceFont("double.flf")},
                  {"toilet", "-d", SourceFont(""), "-f", "double", "-F", "flop"},
                  "newlines"});
}
BENCHMARK(BM_RenderEmptyLinesFiltered)->Iterations(1)->Unit(benchmark::kSecond);

void BM_RenderThousandsOfBorders(benchmark::State& state) {
  std::string borders = "border";
  for (int border = 1; border < 3000; ++border) borders += ":border";
  Measure(state, {{"render", "--color=never", "-F", borders, SourceFont("double.flf"), "A"}, {}, ""});
}
BENCHMARK(BM_RenderThousandsOfBorders)->Iterations(1)->Unit(benchmark::kSecond);

void BM_RenderOneGlyphALine(benchmark::State& state) {
  Measure(state, {{"render", "--color=never", "--width", "1", SourceFont("DOUBLE.LCF")}, {}, "text"});
}
BENCHMARK(BM_RenderOneGlyphALine)->Iterations(1)->Unit(benchmark::kSecond);

void BM_RenderAnsiArt(benchmark::State& state) {
  Measure(state, {{"render", "--force", "--ans", TheInputs().Path("out.ans"), SourceFont("DOUBLE.LCF")}, {}, "lines"});
}
BENCHMARK(BM_RenderAnsiArt)->Iterations(1)->Unit(benchmark::kSecond);

void BM_RenderPng(benchmark::State& state) {
  Measure(state, {{"render", "--force", "--png", TheInputs().Path("out.png"), SourceFont("DOUBLE.LCF")}, {}, "block"});
}
BENCHMARK(BM_RenderPng)->Iterations(1)->Unit(benchmark::kSecond);

void BM_InfoOfAWideFont(benchmark::State& state) {
  const std::string font = TheInputs().Path("wide.flf");
  Measure(state, {{"info", font}, {}, ""});
}
BENCHMARK(BM_InfoOfAWideFont)->Iterations(1)->Unit(benchmark::kSecond);

void BM_ImportOfAWideFont(benchmark::State& state) {
  const std::string font = TheInputs().Path("wide.flf");
  Measure(state, {{"import", "--force", font, TheInputs().Path("WIDE.LCF")}, {}, ""});
}
BENCHMARK(BM_ImportOfAWideFont)->Iterations(1)->Unit(benchmark::kSecond);

void BM_ExportOfAWideFont(benchmark::State& state) {
  const std::string font = TheInputs().Path("wide.flf");
  Measure(state,
          {{"export", "--force", font, "--tdf", TheInputs().Path("wide.tdf")}, {}, ""});
}
BENCHMARK(BM_ExportOfAWideFont)->Iterations(1)->Unit(benchmark::kSecond);

void BM_SheetOfAWideFont(benchmark::State& state) {
  const std::string font = TheInputs().Path("wide.flf");
  Measure(state, {{"sheet", "--force", font, "--ans", TheInputs().Path("sheet.ans")}, {}, ""});
}
BENCHMARK(BM_SheetOfAWideFont)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tessalum

BENCHMARK_MAIN();
