// The program over a headless machine for the font file tests: drive C: is a fresh temporary
// folder, current at its root, the start screen is built, and the host keeps a copy of the screen
// at the start of every pause once the start screen stands: what a notice, the saving indicator or
// a highlight shows while it waits. Helpers make and read the folder's files, build stores and the
// bytes a font file of a store must hold, and read the screen, live or as a pause showed it.
#pragma once

#include <sys/stat.h>
#include <utime.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/notice.h"
#include "console/console.h"
#include "dos/dos_services.h"
#include "font/font_store.h"
#include "platform/headless/headless_host.h"
#include "platform/pc/pc.h"
#include "shell/program.h"
#include "shell/startup.h"
#include "tests/support/app_rig.h"

namespace tessalum::test::fontfiles {

using Screen = std::array<uint8_t, kScreenMemorySize>;

inline uint8_t CharOf(const Screen& screen, int row, int column) {
  return screen[static_cast<std::size_t>((row - 1) * 160 + (column - 1) * 2)];
}
inline uint8_t AttrOf(const Screen& screen, int row, int column) {
  return screen[static_cast<std::size_t>((row - 1) * 160 + (column - 1) * 2 + 1)];
}
inline std::string TextOf(const Screen& screen, int row, int from, int count) {
  std::string text;
  for (int column = from; column < from + count; ++column) text += static_cast<char>(CharOf(screen, row, column));
  return text;
}

class WatchingHost : public HeadlessHost {
 public:
  struct Pause {
    Screen screen;
    uint64_t nanos;
  };
  void Sleep(Pc& pc, uint64_t nanos) override {
    if (watching) pauses.push_back({pc.memory.Screen(), nanos});
    HeadlessHost::Sleep(pc, nanos);
  }
  bool watching = false;
  std::vector<Pause> pauses;
};

// Where a notice's text stands with the built-in layout.
inline constexpr int kNoticeRow = 19;
inline constexpr int kNoticeColumn = 41;

// The font file of a store, built byte by byte as the format lays it out.
inline std::string ExpectedFontFile(const FontStore& store) {
  std::string bytes = std::string("TESSALUM") + '\x64' + '\x00' + '\x87' + '\x2B';
  const auto put = [&bytes](uint16_t word) {
    bytes += static_cast<char>(word & 0xFF);
    bytes += static_cast<char>(word >> 8);
  };
  for (int16_t flag : store.savedFlags) put(static_cast<uint16_t>(flag));
  for (uint16_t cell : store.images) put(cell);
  return bytes;
}

// A store with stored characters on all three pages, attributes of every kind in the cells, and
// an erased slot that keeps its cells. seed varies the cells.
inline FontStore SampleStore(int seed = 1) {
  FontStore store;
  for (std::size_t i = 0; i < store.images.size(); ++i) {
    const auto character = static_cast<uint8_t>((i * 7 + static_cast<std::size_t>(seed)) % 256);
    const auto attribute = static_cast<uint8_t>((i * 13 + static_cast<std::size_t>(seed) * 5) % 256);
    store.images[i] = static_cast<uint16_t>(attribute << 8 | character);
  }
  for (int index : {1, 2, 26, 27, 40, 53, 78}) store.Flag(index) = -1;
  store.Flag(5) = 0;  // erased: flag 0, cells kept
  return store;
}

// Whether two files' bytes are the same; otherwise where they first differ (not the bytes, which
// would fill the screen).
inline ::testing::AssertionResult SameBytes(const std::string& actual, const std::string& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  std::size_t at = 0;
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
  return ::testing::AssertionFailure() << actual.size() << " bytes where " << expected.size()
                                       << " were expected; the first difference at offset " << at;
}

inline bool SameStore(const FontStore& a, const FontStore& b) {
  return a.savedFlags == b.savedFlags && a.images == b.images;
}

struct FontRig {
  FontRig() : pc(host, AdapterProfile::VgaColour(), true), console(pc), dos(pc), program(console, dos) {
    pc.dos.MapDrive('C', driveC.Path().string());
    host.Key(' ');
    BuildStartScreen(program);
    host.watching = true;
  }

  AppContext& App() { return program; }
  FontStore& Store() { return program.fontStore; }

  // Files of drive C:, by their path below its root ("/" separators).
  std::string HostPath(const std::string& relative) const { return (driveC.Path() / relative).string(); }
  void WriteFile(const std::string& relative, const std::string& bytes) const {
    std::filesystem::create_directories(std::filesystem::path(HostPath(relative)).parent_path());
    std::ofstream(HostPath(relative), std::ios::binary) << bytes;
  }
  std::string ReadFile(const std::string& relative) const {
    std::ifstream in(HostPath(relative), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool Exists(const std::string& relative) const { return std::filesystem::exists(HostPath(relative)); }
  std::size_t EntryCount(const std::string& relative = ".") const {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(HostPath(relative)),
                                                  std::filesystem::directory_iterator()));
  }
  void SetModifiedTime(const std::string& relative, time_t when) const {
    struct utimbuf times {
      when, when
    };
    utime(HostPath(relative).c_str(), &times);
  }
  time_t ModifiedTime(const std::string& relative) const {
    struct stat info {};
    stat(HostPath(relative).c_str(), &info);
    return info.st_mtime;
  }

  uint8_t Char(int row, int column) const { return CharOf(pc.memory.Screen(), row, column); }
  uint8_t Attr(int row, int column) const { return AttrOf(pc.memory.Screen(), row, column); }
  std::string Text(int row, int from, int count) const { return TextOf(pc.memory.Screen(), row, from, count); }

  // The first line of each notice box a pause showed, in order; the pauses of one box count once.
  std::vector<std::string> Notices() const {
    std::vector<std::string> shown;
    bool inBox = false;
    for (const WatchingHost::Pause& pause : host.pauses) {
      const bool box = AttrOf(pause.screen, kNoticeRow, kNoticeColumn) == kNoticeAttribute;
      const std::string line = TextOf(pause.screen, kNoticeRow, kNoticeColumn, 29);
      if (box && (!inBox || line != shown.back())) shown.push_back(line);
      inBox = box;
    }
    return shown;
  }

  TempFolder driveC;
  WatchingHost host;
  Pc pc;
  Console console;
  DosServices dos;
  Program program;
};

inline std::string FirstLine(NoticeCode code) { return NoticeFirstLine(code); }

}  // namespace tessalum::test::fontfiles
