// The font file operations over a folder of 5,000 font files on the headless machine: opening the
// " LCF FILES " list (counting and listing the matches, drawing the window and the first page; the
// list is closed with Esc at once), answering an arrow key in the list, saving a font over an
// existing one (the question answered Yes, the backup, the write through the scratch file; the
// indicator's pause is virtual time) and reading a font. Targets: the list opens in under 100 ms,
// an arrow key is answered in under 1 ms, a save and a load each take under 5 ms besides the disk's
// own time. Beside 50,000 names: a save within 1.5 x one beside none, the list within 2 x
// `ls -f | sort`; a session's first save (a new kernel, no folder read yet) within 1.5 x one beside
// none in time and in peak memory, and its first opening of the list within 1.2 x `ls -f | sort`.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "console/keyboard.h"
#include "console/list_picker.h"
#include "dos/dos_error.h"
#include "font/font_file_reader.h"
#include "panel/font_file_loading.h"
#include "panel/font_file_saving.h"
#include "tests/support/app_rig.h"
#include "tests/support/temp_folder.h"

namespace tessalum {
namespace {

constexpr int kFontCount = 5000;
constexpr int kArrowKeys = 2000;

// A font file of a store with a few stored characters.
std::string FontBytes() {
  std::string bytes("TESSALUM\x64\x00\x87\x2B", 12);
  for (int i = 0; i < kCharacterCount; ++i) bytes += i % 5 == 0 ? "\xFF\xFF" : std::string(2, '\0');
  for (int cell = 0; cell < kCharacterCount * 224; ++cell) {
    bytes += static_cast<char>(cell % 251);
    bytes += static_cast<char>(0x07);
  }
  return bytes;
}

// The program started over drive C:, a folder of kFontCount font files F0000.LCF ... (each a
// whole font), and the panel's path at its root.
struct FontFolder {
  explicit FontFolder(int count = kFontCount) {
    const std::string font = FontBytes();
    for (int i = 0; i < count; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "F%04d.LCF", i);
      std::ofstream(app.driveC.Path() / name, std::ios::binary) << font;
    }
    app.Start();
    app.program.file.currentPath = "C:\\";
    app.program.file.freeBytes = 1'000'000;
    app.program.fontStore.Flag(1) = -1;
  }
  test::AppRig app;
};

void BM_OpenFontList(benchmark::State& state) {
  FontFolder folder;
  for (auto _ : state) {
    folder.app.Script().Key(27);
    LoadFontFile(folder.app.program, folder.app.program.fontStore);
  }
  if (folder.app.Text(16, 44, 12) == "F0000.LCF   ") state.SkipWithError("the list did not close");
  state.counters["files"] = kFontCount;
}
BENCHMARK(BM_OpenFontList)->Unit(benchmark::kMillisecond);

// Down through the 5,000 names and back up, the page scrolling by one column at every fifth key.
void BM_ListArrowKey(benchmark::State& state) {
  test::Rig rig;
  std::vector<std::string> names;
  for (int i = 0; i < kFontCount; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "F%04d.LCF   ", i);
    names.emplace_back(name);
  }
  const ListPickerLayout layout{5, 2, 1, 16, 44};
  int16_t chosen = 0;
  for (auto _ : state) {
    for (int i = 0; i < kArrowKeys; ++i) rig.host.ExtendedKey(i < kArrowKeys / 2 ? scan::kDown : scan::kUp);
    rig.host.Key(13);
    chosen = ListPicker(rig.console, names, 1, 0x70, 0x07, layout).chosen;
  }
  if (chosen != 1) state.SkipWithError("the keys did not come back to the first name");
  state.counters["per_key"] = benchmark::Counter(static_cast<double>(kArrowKeys),
                                                 benchmark::Counter::kIsIterationInvariantRate |
                                                     benchmark::Counter::kInvert);
}
BENCHMARK(BM_ListArrowKey)->Unit(benchmark::kMillisecond);

// In a folder of 5,000 fonts, and beside a single other font for comparison.
void BM_SaveFontFile(benchmark::State& state) {
  FontFolder folder(static_cast<int>(state.range(0)));
  folder.app.program.file.currentFileName = "F0001.LCF";
  for (auto _ : state) {
    folder.app.Script().Key('Y');
    SaveFontFile(folder.app.program, folder.app.program.fontStore, folder.app.program.savedFont);
  }
  if (!std::filesystem::exists(folder.app.driveC.Path() / "F0001.BAK")) state.SkipWithError("no backup");
}
BENCHMARK(BM_SaveFontFile)->Arg(kFontCount)->Arg(2)->Unit(benchmark::kMillisecond);

// A folder of many names (each file a byte: only their number matters to the lookups) against an
// empty one: a save over a font beside 50,000 files is to take under 1.5 x the time beside none.
struct NameFolder {
  explicit NameFolder(int count) {
    for (int i = 0; i < count; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "N%05d.LCF", i);
      std::ofstream(app.driveC.Path() / name, std::ios::binary) << 'x';
    }
    std::ofstream(app.driveC.Path() / "FONT.LCF", std::ios::binary) << FontBytes();
    app.Start();
    app.program.file.currentPath = "C:\\";
    app.program.file.currentFileName = "FONT.LCF";
    app.program.file.freeBytes = 1'000'000;
    app.program.fontStore.Flag(1) = -1;
  }
  test::AppRig app;
};

void BM_SaveBesideManyNames(benchmark::State& state) {
  NameFolder folder(static_cast<int>(state.range(0)));
  const uint64_t readsBefore = folder.app.rig.pc.dos.FolderReads();
  for (auto _ : state) {
    folder.app.Script().Key('Y');
    SaveFontFile(folder.app.program, folder.app.program.fontStore, folder.app.program.savedFont);
  }
  if (!std::filesystem::exists(folder.app.driveC.Path() / "FONT.BAK")) state.SkipWithError("no backup");
  state.counters["folder_reads"] = static_cast<double>(folder.app.rig.pc.dos.FolderReads() - readsBefore);
}
BENCHMARK(BM_SaveBesideManyNames)->Arg(50000)->Arg(0)->Unit(benchmark::kMillisecond);

// The list of 50,000 fonts opened (counted, listed, drawn, closed with Esc) against its peer on the
// same folder: `ls -f | sort`, which reads the names once and sorts them. Target: under 2 x.
void BM_OpenListOfManyNames(benchmark::State& state) {
  NameFolder folder(50000);
  for (auto _ : state) {
    folder.app.Script().Key(27);
    LoadFontFile(folder.app.program, folder.app.program.fontStore);
  }
}
BENCHMARK(BM_OpenListOfManyNames)->Unit(benchmark::kMillisecond);

// The same list opened as if for the first time: before each opening the folder's time is moved on
// from outside, so the kernel reads the folder again (its aliases kept), as `ls` reads it each time.
void BM_OpenListOfManyNamesAfterAChange(benchmark::State& state) {
  NameFolder folder(50000);
  const std::filesystem::path path = folder.app.driveC.Path();
  const uint64_t readsBefore = folder.app.rig.pc.dos.FolderReads();
  int seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() +
                                               std::chrono::seconds(++seconds));
    state.ResumeTiming();
    folder.app.Script().Key(27);
    LoadFontFile(folder.app.program, folder.app.program.fontStore);
  }
  state.counters["folder_reads"] = benchmark::Counter(
      static_cast<double>(folder.app.rig.pc.dos.FolderReads() - readsBefore), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OpenListOfManyNamesAfterAChange)->Unit(benchmark::kMillisecond);

void BM_LsSortOfManyNames(benchmark::State& state) {
  NameFolder folder(50000);
  const std::string command = "ls -f '" + folder.app.driveC.Path().string() + "' | sort > /dev/null";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) state.SkipWithError("ls | sort failed");
  }
}
BENCHMARK(BM_LsSortOfManyNames)->Unit(benchmark::kMillisecond);

void BM_ReadFontFile(benchmark::State& state) {
  FontFolder folder(static_cast<int>(state.range(0)));
  bool read = false;
  for (auto _ : state) read = ReadFontFile(folder.app.program, folder.app.program.fontStore, "C:\\F0002.LCF");
  if (!read) state.SkipWithError("the font was rejected");
}
BENCHMARK(BM_ReadFontFile)->Arg(kFontCount)->Arg(3)->Unit(benchmark::kMillisecond);

// The whole load of the first font from the list, Enter at once; the list's own time included.
void BM_LoadFontFile(benchmark::State& state) {
  FontFolder folder;
  for (auto _ : state) {
    folder.app.Script().Key(13);
    LoadFontFile(folder.app.program, folder.app.program.fontStore);
  }
  if (folder.app.program.file.currentFileName != "F0000.LCF") state.SkipWithError("nothing loaded");
}
BENCHMARK(BM_LoadFontFile)->Unit(benchmark::kMillisecond);

// What a session's first use of a folder costs, each in a child process of its own with a new
// kernel that has read no folder yet: its time, and the peak of its resident memory over the step
// (the peak is reset to the resident memory just before it, through /proc/self/clear_refs).
struct FirstUse {
  double milliseconds = 0;
  long peakKilobytes = 0;    // the child's whole peak, from just before the step
  long growthKilobytes = 0;  // how far the step raised it
};

long StatusKilobytes(const char* field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(field, 0) == 0) return std::strtol(line.c_str() + std::strlen(field), nullptr, 10);
  return 0;
}

// A folder of count one-byte files besides FONT.LCF, made once and kept for the run.
std::filesystem::path FolderOf(int count) {
  static std::map<int, test::TempFolder> folders;
  auto [at, made] = folders.try_emplace(count);
  if (made) {
    for (int i = 0; i < count; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "N%05d.LCF", i);
      std::ofstream(at->second.Path() / name, std::ios::binary) << 'x';
    }
    std::ofstream(at->second.Path() / "FONT.LCF", std::ios::binary) << FontBytes();
  }
  return at->second.Path();
}

template <typename Step>
FirstUse InAChild(const std::filesystem::path& folder, Step step) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) std::abort();
  const pid_t pid = fork();
  if (pid == 0) {
    close(pipeFds[0]);
    test::AppRig app;
    app.rig.pc.dos.MapDrive('C', folder.string());
    app.Start();
    app.program.file.currentPath = "C:\\";
    app.program.file.currentFileName = "FONT.LCF";
    app.program.file.freeBytes = 1'000'000;
    app.program.fontStore.Flag(1) = -1;
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = StatusKilobytes("VmHWM:");
    const auto start = std::chrono::steady_clock::now();
    step(app);
    FirstUse use;
    use.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    use.peakKilobytes = StatusKilobytes("VmHWM:");
    use.growthKilobytes = use.peakKilobytes - before;
    if (write(pipeFds[1], &use, sizeof use) != static_cast<ssize_t>(sizeof use)) _exit(1);
    _exit(0);
  }
  close(pipeFds[1]);
  FirstUse use;
  if (read(pipeFds[0], &use, sizeof use) != static_cast<ssize_t>(sizeof use)) use = FirstUse{};
  close(pipeFds[0]);
  waitpid(pid, nullptr, 0);
  return use;
}

// The first save of a session (over FONT.LCF, the question answered Yes, the backup made) beside
// 50,000 files and beside none, in turns. Target: within 1.5 x in time and in peak memory.
void BM_FirstSaveBesideManyNames(benchmark::State& state) {
  const auto save = [](test::AppRig& app) {
    app.Script().Key('Y');
    SaveFontFile(app.program, app.program.fontStore, app.program.savedFont);
  };
  FirstUse many, none;
  for (auto _ : state) {
    const FirstUse beside = InAChild(FolderOf(50000), save);
    const FirstUse alone = InAChild(FolderOf(0), save);
    many.milliseconds += beside.milliseconds;
    none.milliseconds += alone.milliseconds;
    many.peakKilobytes = std::max(many.peakKilobytes, beside.peakKilobytes);
    none.peakKilobytes = std::max(none.peakKilobytes, alone.peakKilobytes);
    many.growthKilobytes = std::max(many.growthKilobytes, beside.growthKilobytes);
    none.growthKilobytes = std::max(none.growthKilobytes, alone.growthKilobytes);
  }
  const double rounds = static_cast<double>(state.iterations());
  state.counters["many_ms"] = many.milliseconds / rounds;
  state.counters["none_ms"] = none.milliseconds / rounds;
  state.counters["time_x"] = none.milliseconds > 0 ? many.milliseconds / none.milliseconds : 0;
  state.counters["many_peak_kb"] = static_cast<double>(many.peakKilobytes);
  state.counters["none_peak_kb"] = static_cast<double>(none.peakKilobytes);
  state.counters["memory_x"] =
      none.peakKilobytes > 0 ? static_cast<double>(many.peakKilobytes) / static_cast<double>(none.peakKilobytes) : 0;
  state.counters["many_growth_kb"] = static_cast<double>(many.growthKilobytes);
  state.counters["none_growth_kb"] = static_cast<double>(none.growthKilobytes);
}
BENCHMARK(BM_FirstSaveBesideManyNames)->Iterations(20)->Unit(benchmark::kMillisecond);

// The session's first opening of the list beside 50,000 fonts (the folder read, counted, listed,
// drawn, closed with Esc) in turns with `ls -f | sort` on the same folder. Target: within 1.2 x.
void BM_FirstListOpenAgainstLsSort(benchmark::State& state) {
  const std::filesystem::path folder = FolderOf(50000);
  const std::string command = "ls -f '" + folder.string() + "' | sort > /dev/null";
  double listMs = 0;
  double lsMs = 0;
  for (auto _ : state) {
    listMs += InAChild(folder, [](test::AppRig& app) {
                app.Script().Key(27);
                LoadFontFile(app.program, app.program.fontStore);
              }).milliseconds;
    const auto start = std::chrono::steady_clock::now();
    if (std::system(command.c_str()) != 0) state.SkipWithError("ls | sort failed");
    lsMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  const double rounds = static_cast<double>(state.iterations());
  state.counters["list_ms"] = listMs / rounds;
  state.counters["ls_sort_ms"] = lsMs / rounds;
  state.counters["time_x"] = lsMs > 0 ? listMs / lsMs : 0;
}
BENCHMARK(BM_FirstListOpenAgainstLsSort)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessalum

BENCHMARK_MAIN();
