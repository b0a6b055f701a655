// The font file reader over arbitrary file contents, names and disk faults: ReadFontFile on each
// name the folder lists, then the whole load of [Load File] over the folder, the list driven by
// scripted keys ending in Enter, on the headless machine with the start screen built.
// Properties: a rejected file (the name comes back empty) leaves the store byte for byte as it was;
// an accepted one gives the store a font file's flags and images, its bytes 12 to 35,111 as
// little-endian words. On sound disks a file shorter than a font or with both its signature and its
// check word wrong is rejected and every other file accepted, each listed name standing for a file
// of its own, and the load gives the store the direct read of the chosen name gave (Enter on a font
// that reads loads it). Esc loads nothing. Reads and loads leave no handle open; a direct read
// gives the screen back cell for cell; the load leaves the screen outside the FILE panel's pop-up
// area as it was, except the edit grid, which is blanked or kept as a whole, blanked when a font
// was loaded (on sound disks exactly then, or when the folder lists none).
//
// Input: options (bits 0-1 the file's length: 0 a font's, 1 a font's and the next byte more, 2 the
// next word modulo a font's, 3 as long as the given bytes; bit 2 a folder DIR.LCF beside the file;
// bit 3 the panel's path names a subfolder; bit 4 the file's real name comes from the input; bit 5
// a second, valid font beside it, named from the input; bit 6 eleven short files beside them, so
// that the list scrolls), the store's seed byte, the number of keys before Enter (low 3 bits) and
// each key's pick; with bit 4 or 5 the extensions' picks (two bits each) and the names (a length
// byte, then the stem); the number of disk faults before the direct reads (low 2 bits) and before
// the load (bits 2-3), three bytes each (see DosFaults::Add); then the file's given bytes. A file
// longer than the given bytes repeats them from byte 12 on (zeros when they end sooner), so that a
// small input makes a font.
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/popup_background.h"
#include "console/keyboard.h"
#include "console/mouse.h"
#include "dos/file_operations.h"
#include "font/font_file_names.h"
#include "font/font_file_reader.h"
#include "font/lcf_format.h"
#include "fuzz/support/dos_faults.h"
#include "fuzz/support/fuzz_bytes.h"
#include "panel/font_file_loading.h"
#include "platform/headless/headless_host.h"
#include "platform/pc/memory_map.h"
#include "tests/support/app_rig.h"

namespace tessalum::fuzz {
namespace {

using Screen = std::array<uint8_t, kScreenMemorySize>;

constexpr std::string_view kFileName = "FUZZ.LCF";

struct Key {
  uint8_t character;
  uint8_t scan;
};
// The list's keys, a key it ignores and Esc.
constexpr std::array<Key, 6> kListKeys = {
    {{0, scan::kUp}, {0, scan::kDown}, {0, scan::kLeft}, {0, scan::kRight}, {'x', 45}, {27, 1}}};

std::string FileBytes(FuzzBytes& in, uint8_t lengthKind) {
  std::size_t length = kLcfFileBytes;
  switch (lengthKind & 3) {
    case 1: length += in.Byte(); break;
    case 2: length = in.Word() % kLcfFileBytes; break;
    default: break;
  }
  const std::string_view given = in.Rest();
  if ((lengthKind & 3) == 3) length = given.size();
  std::string file(given.substr(0, length));
  const std::string_view body = given.size() > kLcfHeaderBytes ? given.substr(kLcfHeaderBytes) : "";
  while (file.size() < length) {
    if (body.empty()) {
      file.resize(length, '\0');
    } else {
      file.append(body.substr(0, length - file.size()));
    }
  }
  return file;
}

// A store with every kind of flag and cell, different for each seed.
FontStore SeededStore(uint8_t seed) {
  FontStore store;
  for (std::size_t i = 0; i < store.images.size(); ++i)
    store.images[i] = static_cast<uint16_t>((i * 2654435761u + seed * 40503u) >> 7);
  for (std::size_t i = 0; i < store.savedFlags.size(); ++i)
    store.savedFlags[i] = static_cast<int16_t>((i + seed) % 3 == 0 ? -1 : (i * seed) % 5);
  return store;
}

bool SameStore(const FontStore& a, const FontStore& b) {
  return a.savedFlags == b.savedFlags && a.images == b.images;
}

bool Rejected(const std::string& file, const LcfHeader& header) {
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(file.data()), file.size());
  return file.size() < kLcfFileBytes || HeaderRejected(bytes, header);
}

// The store a font file gives, word by word from byte 12 on.
FontStore StoreOfFile(const std::string& file) {
  const auto word = [&file](std::size_t offset) {
    return static_cast<uint16_t>(static_cast<uint8_t>(file[offset]) | static_cast<uint8_t>(file[offset + 1]) << 8);
  };
  FontStore store;
  std::size_t offset = kLcfHeaderBytes;
  for (int16_t& flag : store.savedFlags) {
    flag = static_cast<int16_t>(word(offset));
    offset += 2;
  }
  for (uint16_t& cell : store.images) {
    cell = word(offset);
    offset += 2;
  }
  return store;
}

bool InRect(const WindowRect& rect, int row, int column) {
  return row >= rect.top && row <= rect.bottom && column >= rect.left && column <= rect.right;
}

uint16_t CellAt(const Screen& screen, int row, int column) {
  const auto at = static_cast<std::size_t>((row - 1) * 160 + (column - 1) * 2);
  return static_cast<uint16_t>(screen[at] | screen[at + 1] << 8);
}

// A drawing in every cell of the edit grid, so that blanking it shows.
void DrawIntoGrid(Pc& pc, const WindowRect& grid) {
  for (int row = grid.top; row <= grid.bottom; ++row)
    for (int column = grid.left; column <= grid.right; ++column) {
      const uint32_t at = pc.memory.ScreenStart() + test::Rig::Offset(row, column);
      pc.memory.Poke(at, static_cast<uint8_t>(176 + (row + column) % 48));
      pc.memory.Poke(at + 1, static_cast<uint8_t>(0x10 + (row * 16 + column) % 0x70));
    }
}

// A font file on drive C: under its real name.
struct HostFile {
  std::string realName;
  std::string bytes;
};

// What reading a listed name directly gave: the store, or nothing for a rejected file.
struct DirectRead {
  std::string listedName;
  bool accepted = false;
  FontStore store;
};

// The file whose store this is, among the files that are fonts and not yet taken; files.size()
// when none.
std::size_t FontFileOf(const FontStore& store, const std::vector<HostFile>& files, const std::vector<bool>& taken,
                       const LcfHeader& header) {
  for (std::size_t f = 0; f < files.size(); ++f) {
    if (!taken[f] && !Rejected(files[f].bytes, header) && SameStore(store, StoreOfFile(files[f].bytes))) return f;
  }
  return files.size();
}

// Reads every name the folder lists as a font file straight into a store. An accepted read gives a
// font file's store, a rejected one leaves the store as it was; a faulty disk may reject any file,
// and may list fewer files. On sound disks each listed name stands for a file of its own: a font
// file is accepted, another rejected.
std::vector<DirectRead> CheckDirectReads(test::AppRig& app, const std::vector<HostFile>& files,
                                         const std::string& path, uint8_t seed, const DosFaults& faults) {
  Program& program = app.program;
  const LcfHeader& header = program.tables.lcfHeader;
  const std::string pattern = FontFilePattern(path);
  const int32_t count = CountMatches(program.dos, pattern);
  Require(count >= 0 && static_cast<std::size_t>(count) <= files.size(), "the folder lists no more fonts than it holds");
  const std::vector<std::string> names = ListMatches(program.dos, pattern, static_cast<std::size_t>(count));

  std::vector<DirectRead> reads;
  std::vector<bool> taken(files.size(), false);
  for (std::size_t k = 0; k < names.size(); ++k) {
    const Screen before = app.rig.pc.memory.Screen();
    const FontStore old = SeededStore(static_cast<uint8_t>(seed + k + 1));
    DirectRead read{TrimTrailingSpaces(names[k]), false, old};
    read.accepted = ReadFontFile(program, read.store, FullFileName(path, read.listedName));
    Require(read.accepted || SameStore(read.store, old), "a rejected file leaves the store as it was");
    Require(app.rig.pc.memory.Screen() == before, "a direct read gives the screen back");
    Require(app.rig.pc.dos.OpenHandleCount() == 0, "the read leaves no handle open");

    if (read.accepted) {
      const std::size_t f = FontFileOf(read.store, files, taken, header);
      Require(f < files.size(), "an accepted name gives a font file's store: its bytes 12 to 35,111");
      taken[f] = true;
    } else if (!faults.any) {
      const auto rejectedFile = std::find_if(files.begin(), files.end(), [&](const HostFile& file) {
        return !taken[static_cast<std::size_t>(&file - files.data())] && Rejected(file.bytes, header);
      });
      Require(rejectedFile != files.end(),
              "on sound disks only a file shorter than a font or with both signature and check word wrong "
              "is rejected");
      taken[static_cast<std::size_t>(rejectedFile - files.begin())] = true;
    }
    reads.push_back(std::move(read));
  }
  return reads;
}

// The load. On sound disks (faults.any false, soundReads true) it gives the store the direct read
// of the chosen name gave, and Enter on a font that reads loads it; on faulty ones it gives a font
// file's store or loads nothing. Whatever the disks do, a load that loads nothing leaves the store
// as it was, the grid is blanked or kept as a whole, and only the FILE panel's area and the grid
// may change.
void CheckLoad(test::AppRig& app, const std::vector<HostFile>& files, const std::vector<DirectRead>& reads,
               bool escPressed, uint8_t seed, const DosFaults& faults, bool soundReads) {
  Program& program = app.program;
  const ZoneTable& zones = program.tables.zoneTable;
  const WindowRect& grid = zones[zone::kEditGrid];
  DrawIntoGrid(app.rig.pc, grid);
  const PopupArea area = PopupAreaOf(zones);
  const WindowRect panel{area.top, area.left, area.bottom, area.right, 0};
  const Screen before = app.rig.pc.memory.Screen();
  const FontStore old = SeededStore(seed);
  program.fontStore = old;
  const std::string untitled = "UNTITLED.LCF";
  program.file.currentFileName = untitled;

  try {
    LoadFontFile(program, program.fontStore);
  } catch (const ScriptExhausted&) {
    Require(false, "the list closes at Enter");
  }
  Require(app.rig.pc.dos.OpenHandleCount() == 0, "the load leaves no handle open");
  const std::string& loadedName = program.file.currentFileName;
  const bool loaded = loadedName != untitled;
  const bool sound = !faults.any && soundReads;
  const auto read = std::find_if(reads.begin(), reads.end(),
                                 [&loadedName](const DirectRead& r) { return r.listedName == loadedName; });
  if (loaded) {
    Require(!escPressed, "Esc loads nothing");
    const std::vector<bool> none(files.size(), false);
    Require(FontFileOf(program.fontStore, files, none, program.tables.lcfHeader) < files.size(),
            "the loaded store is a font file's bytes 12 to 35,111");
    if (sound) {
      Require(read != reads.end() && read->accepted, "the loaded file is a listed one that reads");
      Require(SameStore(program.fontStore, read->store), "the load gives the store a direct read of the file gives");
    }
  } else {
    Require(SameStore(program.fontStore, old), "a load that loads nothing leaves the store as it was");
    const bool anyRejected = std::any_of(reads.begin(), reads.end(), [](const DirectRead& r) { return !r.accepted; });
    Require(!sound || escPressed || reads.empty() || anyRejected, "Enter on a font that reads loads it");
  }

  // Blanked when a font was loaded or the folder listed none (on sound disks: when the direct
  // reads found none either).
  const bool blanked = CellAt(app.rig.pc.memory.Screen(), grid.top, grid.left) == ' ';
  Require(!loaded || blanked, "a loaded font blanks the edit grid");
  Require(!sound || blanked == (loaded || reads.empty()),
          "the edit grid is blanked exactly when a font was loaded or the folder has none");
  const Screen& after = app.rig.pc.memory.Screen();
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      if (InRect(grid, row, column)) {
        const uint16_t cell = CellAt(after, row, column);
        Require(blanked ? cell == ' ' : cell == CellAt(before, row, column),
                "the edit grid is blanked or kept as a whole");
      } else if (!InRect(panel, row, column)) {
        Require(CellAt(after, row, column) == CellAt(before, row, column),
                "the screen outside the FILE panel and the edit grid stays as it was");
      }
    }
  }
}

// A real name from the input: its stem (no "/" or NUL, never "." or ".."), then the extension the
// two bits pick.
std::string RealName(FuzzBytes& in, uint8_t extensionPick) {
  std::string stem(in.Take(in.Byte() % 24));
  for (char& c : stem) {
    if (c == '/' || c == '\0') c = '_';
  }
  if (stem.empty() || stem == "." || stem == "..") stem = "F";
  constexpr std::array<std::string_view, 4> kExtensions = {".LCF", ".lcf", ".Lcf", ""};
  return stem + std::string(kExtensions[extensionPick & 3]);
}

// One machine for the whole run, its start screen built once: each input starts from that screen,
// an empty drive C: and a script with nothing left in it.
struct Machine {
  Machine() {
    HeadlessHost& host = app.Script();
    host.patience = 64;
    host.clockStepNanos = 100'000;  // a fast clock: whatever watches it through a tick gets there soon
    app.Start();
    // Without the pointer on the screen every cell the load leaves changed is one it wrote.
    HideMouse(app.rig.console);
    startScreen = app.rig.pc.memory.Screen();
  }
  void Reset() {
    for (const auto& entry : std::filesystem::directory_iterator(app.driveC.Path()))
      std::filesystem::remove_all(entry.path());
    const uint32_t start = app.rig.pc.memory.ScreenStart();
    for (std::size_t i = 0; i < startScreen.size(); ++i)
      app.rig.pc.memory.Poke(start + static_cast<uint32_t>(i), startScreen[i]);
  }
  // Whatever the load left unread: delivered and dropped.
  void DrainScript() {
    while (app.Script().ScriptLeft() > 0) ReadKeyNoWait(app.rig.console);
    FlushKeyboard(app.rig.console);
  }

  test::AppRig app;
  Screen startScreen{};
};

}  // namespace
}  // namespace tessalum::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace tessalum;
  using namespace tessalum::fuzz;
  static Machine machine;
  FuzzBytes in(data, size);
  const uint8_t options = in.Byte();
  const uint8_t seed = in.Byte();
  std::string keys;
  for (int count = in.Byte() & 7; count > 0; --count) keys += static_cast<char>(in.Byte());
  std::vector<HostFile> files(1);
  const uint8_t names = (options & 48) != 0 ? in.Byte() : 0;
  files[0].realName = (options & 16) != 0 ? RealName(in, names) : std::string(kFileName);
  if ((options & 32) != 0) {
    const std::string second = RealName(in, static_cast<uint8_t>(names >> 2));
    const FontStore secondStore = SeededStore(static_cast<uint8_t>(seed ^ 0x5A));
    const LcfBytes bytes = EncodeFontFile(machine.app.program.tables.lcfHeader, secondStore);
    if (second != files[0].realName) files.push_back({second, std::string(bytes.begin(), bytes.end())});
  }
  // Faults: the number before the direct reads (low 2 bits) and before the load (bits 2-3).
  const uint8_t faultCounts = in.Byte();
  std::string faultBytes(in.Take(3u * ((faultCounts & 3) + (faultCounts >> 2 & 3))));
  files[0].bytes = FileBytes(in, options);
  if ((options & 64) != 0) {
    // Enough short files beside it for the list to scroll.
    for (int i = 0; i < 11; ++i) {
      const std::string name = "X" + std::to_string(10 + i) + ".LCF";
      if (name != files[0].realName && (files.size() < 2 || name != files[1].realName))
        files.push_back({name, std::string(100, 'x')});
    }
  }

  machine.Reset();
  test::AppRig& app = machine.app;
  const std::string folder = (options & 8) != 0 ? "FONTS" : "";
  if (!folder.empty()) app.MakeFolder(folder);
  const std::filesystem::path place = app.driveC.Path() / folder;
  for (const HostFile& file : files)
    std::ofstream(place / file.realName, std::ios::binary)
        .write(file.bytes.data(), static_cast<std::streamsize>(file.bytes.size()));
  std::error_code taken;  // a file of the input may carry the folder's name
  if ((options & 4) != 0) std::filesystem::create_directory(place / "DIR.LCF", taken);
  const std::string path = folder.empty() ? "C:\\" : "C:\\" + folder;
  app.program.file.currentPath = path;

  // Every DOS function the reads and the load call.
  constexpr std::array<uint8_t, 6> kFunctions = {kOpen, kClose, kRead, kSeek, kFindFirst, kFindNext};
  DosFaults faults(app.rig.pc.dos, 'C');
  FuzzBytes faultIn(reinterpret_cast<const uint8_t*>(faultBytes.data()), faultBytes.size());
  for (int i = faultCounts & 3; i > 0; --i) faults.Add(faultIn, kFunctions);
  const std::vector<DirectRead> reads = CheckDirectReads(app, files, path, seed, faults);
  const bool soundReads = !faults.any;
  faults.Clear();
  for (int i = faultCounts >> 2 & 3; i > 0; --i) faults.Add(faultIn, kFunctions);
  HeadlessHost& host = app.Script();
  bool escPressed = false;
  for (char pick : keys) {
    const Key key = kListKeys[static_cast<uint8_t>(pick) % kListKeys.size()];
    escPressed = escPressed || key.character == 27;
    host.Key(key.character, key.scan);
  }
  host.Key(13, 28);
  CheckLoad(app, files, reads, escPressed, static_cast<uint8_t>(seed + 1), faults, soundReads);
  faults.Clear();
  machine.DrainScript();
  return 0;
}
