// Fonts read straight from other formats. Printing a text of 1,000 characters from a FIGlet font
// (no import first): the whole `tessalum render` command against figlet printing the same font and
// text at full width (figlet -W, the layout render draws), each started as a process with its
// output thrown away, in the same run; for the sample font's FIGlet source and, when Debian's
// figlet fonts are installed, for its standard font. And importing every font of a file of 20
// TheDraw-style colour fonts of 94 glyphs each, in process, written to standard output (the
// import's own work) and to font files (with their durable writes). Targets: the render command
// within 1.1 x figlet's time; an import under 5 ms a font (the counter ms_per_font, wall time).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/support/sample_text.h"
#include "bench/support/spawned_process.h"
#include "cli/command_line.h"
#include "formats/tdf_font.h"
#include "tests/e2e/support/pty_terminal.h"

namespace tessalum {
namespace {

namespace fs = std::filesystem;
using bench::RunProcess;
using bench::ThousandCharacterText;

constexpr int kBundleFonts = 20;

// One TheDraw-style colour font: the 94 characters, each 8 columns by 6 rows of shaded cells in
// changing colours, every row but the last ended by a '&' marker, as drawn fonts often are.
std::string ColourFont(int number) {
  std::string block;
  std::string offsets;
  for (int slot = 0; slot < 94; ++slot) {
    offsets += static_cast<char>(block.size() & 0xFF);
    offsets += static_cast<char>(block.size() >> 8);
    block += "\x08\x06";
    for (int row = 0; row < 6; ++row) {
      for (int column = 0; column < 8; ++column) {
        block += static_cast<char>(0xB0 + (slot + row + column) % 4);
        block += static_cast<char>(0x10 * (number % 8) + (slot + column) % 16);
      }
      block += row < 5 ? "&\r" : std::string(1, '\0');
    }
  }
  const std::string name = "FONT" + std::to_string(number);
  std::string header = std::string("\x55\xAA\x00\xFF", 4) + static_cast<char>(name.size()) + name;
  header.resize(21, '\0');
  header += std::string("\x02\x02", 2);
  header += static_cast<char>(block.size() & 0xFF);
  header += static_cast<char>(block.size() >> 8);
  return header + offsets + block;
}

struct Fonts {
  Fonts() {
    folder = fs::temp_directory_path() / ("tessalum-foreign-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::string bundle(kTdfSignature);
    for (int number = 1; number <= kBundleFonts; ++number) bundle += ColourFont(number);
    bundle += '\0';
    std::ofstream((folder / "bundle.tdf").string(), std::ios::binary) << bundle;
  }
  ~Fonts() { fs::remove_all(folder); }
  fs::path folder;
};

Fonts& BenchFonts() {
  static Fonts fonts;
  return fonts;
}

// The FIGlet fonts measured: (folder, name).
std::vector<std::pair<std::string, std::string>> FigletFonts() {
  std::vector<std::pair<std::string, std::string>> fonts = {{TESSALUM_SOURCE_DIR "/fonts", "double"}};
  if (fs::exists("/usr/share/figlet/standard.flf")) fonts.emplace_back("/usr/share/figlet", "standard");
  return fonts;
}

void BM_RenderFigletFontCommand(benchmark::State& state) {
  const auto [folder, name] = FigletFonts().at(static_cast<std::size_t>(state.range(0)));
  state.SetLabel(name);
  const std::vector<std::string> args = {e2e::TessalumBinary(), "render", "--color=never", folder + "/" + name + ".flf", ThousandCharacterText()};
  for (auto _ : state)
    if (!RunProcess(args)) state.SkipWithError("tessalum render failed");
}

void BM_FigletFullWidthCommand(benchmark::State& state) {
  const auto [folder, name] = FigletFonts().at(static_cast<std::size_t>(state.range(0)));
  state.SetLabel(name);
  const std::vector<std::string> args = {"figlet", "-d", folder, "-f", name, "-W", "-w", "100000", ThousandCharacterText()};
  for (auto _ : state)
    if (!RunProcess(args)) state.SkipWithError("figlet failed (is it installed?)");
}

void FontArguments(benchmark::internal::Benchmark* bench) {
  for (std::size_t k = 0; k < FigletFonts().size(); ++k) bench->Arg(static_cast<int64_t>(k));
}
BENCHMARK(BM_RenderFigletFontCommand)->Apply(FontArguments)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FigletFullWidthCommand)->Apply(FontArguments)->Unit(benchmark::kMillisecond);

// Every font of the bundle imported, each written to out: "-" (standard output, here a string: the
// import's own work) or a font file (with the durable write every font file gets).
void ImportEveryFont(benchmark::State& state, const std::string& out) {
  const std::string bundle = (BenchFonts().folder / "bundle.tdf").string();
  for (auto _ : state)
    for (int number = 1; number <= kBundleFonts; ++number) {
      std::ostringstream output, errors;
      ToolContext tool(output, errors, false);
      const std::vector<std::string> args = {"import", "--font", std::to_string(number), bundle, out, "--force"};
      if (RunCommandLine(tool, args).exitCode != 0) state.SkipWithError(("import failed: " + errors.str()).c_str());
    }
  state.counters["ms_per_font"] = benchmark::Counter(static_cast<double>(kBundleFonts) / 1000.0,
                                                     benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ImportEveryFontOfABundle(benchmark::State& state) { ImportEveryFont(state, "-"); }
BENCHMARK(BM_ImportEveryFontOfABundle)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ImportEveryFontOfABundleToFiles(benchmark::State& state) {
  ImportEveryFont(state, (BenchFonts().folder / "OUT.LCF").string());
}
BENCHMARK(BM_ImportEveryFontOfABundleToFiles)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tessalum

BENCHMARK_MAIN();
