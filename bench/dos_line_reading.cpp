// Reading a help-sized text file to its end the way the help viewer builds its line index: for
// each line, seek to its start, test for the end of the file, seek again and read the line in
// pieces of an 82-byte buffer, taking the next line's start from the read. The file has 16,382
// lines and 1.6 MB, with lines longer than the buffer and all three kinds of line end. Target: the
// whole index in under 5 ms.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dos/dos_error.h"
#include "dos/dos_services.h"
#include "dos/file_reading.h"
#include "tests/support/rig.h"

namespace tessalum {
namespace {

constexpr int kLines = 16382;

// A deterministic text of kLines lines of 0-195 characters, about 1.6 MB.
std::string HelpText() {
  std::string text;
  uint32_t seed = 12345;
  for (int line = 0; line < kLines; ++line) {
    seed = seed * 1103515245u + 12345u;
    const std::size_t length = (seed >> 16) % 196;
    for (std::size_t i = 0; i < length; ++i) text += static_cast<char>('a' + (line + i) % 26);
    text += line % 50 == 0 ? "\n" : line % 77 == 0 ? "\r"
                                                   : "\r\n";
  }
  return text;
}

class HelpFile {
 public:
  HelpFile() : folder_(std::filesystem::temp_directory_path() / ("dos-bench-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(folder_);
    const std::string text = HelpText();
    bytes = text.size();
    std::ofstream(folder_ / "HELP.TXT", std::ios::binary) << text;
  }
  ~HelpFile() { std::filesystem::remove_all(folder_); }
  std::string Folder() const { return folder_.string(); }
  std::size_t bytes = 0;

 private:
  std::filesystem::path folder_;
};

// Builds the index of line starts; gives the number of lines found.
int IndexWholeFile(DosServices& dos, int16_t handle, std::vector<int32_t>& lineStart) {
  std::string buffer(82, ' ');
  std::string line;
  lineStart.assign(1, 0);
  for (std::size_t k = 0; k < static_cast<std::size_t>(kLines); ++k) {
    SeekFile(dos, handle, lineStart[k]);
    if (AtEndOfFile(dos, handle)) break;
    SeekFile(dos, handle, lineStart[k]);
    line.clear();
    int32_t next = 0;
    do {
      line += ReadLinePiece(dos, handle, buffer, next);
    } while (GetErrorNumber(dos) == dos_error::kLineContinues);
    lineStart.push_back(next);
  }
  return static_cast<int>(lineStart.size()) - 1;
}

void BM_IndexHelpFile(benchmark::State& state) {
  HelpFile file;
  test::Rig rig;
  rig.pc.dos.MapDrive('D', file.Folder());
  DosServices dos(rig.pc);
  int16_t handle = -1;
  handle = OpenFile(dos, "D:\\HELP.TXT", OpenAccess::kRead);
  if (handle == -1) {
    state.SkipWithError("help file did not open");
    return;
  }
  std::vector<int32_t> lineStart;
  int lines = 0;
  for (auto _ : state) {
    lines = IndexWholeFile(dos, handle, lineStart);
    benchmark::DoNotOptimize(lineStart.data());
  }
  CloseFile(dos, handle);
  state.counters["lines"] = lines;
  state.counters["MB"] = static_cast<double>(file.bytes) / 1e6;
  state.counters["last_offset"] = lineStart.back();
  if (lines != kLines || static_cast<std::size_t>(lineStart.back()) != file.bytes) {
    state.SkipWithError("index does not reach the end of the file");
  }
}
BENCHMARK(BM_IndexHelpFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessalum

BENCHMARK_MAIN();
