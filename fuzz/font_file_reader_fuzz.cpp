// The font file reader over arbitrary file contents: ReadFontFile on the file directly, then the
// whole load of [Load File] over a folder holding it, the list driven by scripted keys ending in
// Enter, on the headless machine with the start screen built.
// Properties: a file shorter than a font or with both its signature and its check word wrong is
// rejected (the name comes back empty) and leaves the store byte for byte as it was; any other file
// is accepted and the store's flags and images are the file's bytes 12 to 35,111 as little-endian
// words. A direct read gives the screen back cell for cell. The load leaves the screen outside the
// FILE panel's pop-up area as it was, except the edit grid, which is blanked exactly when a font
// was loaded; the loaded file becomes the file name; no handle stays open; a folder never loads.
//
// Input: options (bits 0-1 the file's length: 0 a font's, 1 a font's and the next byte more, 2 the
// next word modulo a font's, 3 as long as the given bytes; bit 2 a folder DIR.LCF beside the file;
// bit 3 the panel's path names a subfolder), the store's seed byte, the number of keys before Enter
// (low 3 bits) and each key's pick, then the file's given bytes. A file longer than the given bytes
// repeats them from byte 12 on (zeros when they end sooner), so that a small input makes a font.
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "console/keyboard.h"
#include "common/popup_background.h"
#include "console/mouse.h"
#include "font/font_file_loading.h"
#include "font/font_file_reader.h"
#include "font/lcf_format.h"
#include "fuzz/support/fuzz_bytes.h"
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

void CheckDirectRead(test::AppRig& app, const std::string& file, const std::string& path, uint8_t seed) {
  Program& program = app.program;
  const Screen before = app.rig.pc.memory.Screen();
  const FontStore old = SeededStore(seed);
  FontStore store = old;
  std::string name = path.back() == '\\' ? path + std::string(kFileName) : path + "\\" + std::string(kFileName);
  const std::string asked = name;
  ReadFontFile(program, store, name);
  if (Rejected(file, program.tables.lcfHeader)) {
    Require(name.empty(), "a rejected file empties the name");
    Require(SameStore(store, old), "a rejected file leaves the store as it was");
  } else {
    Require(name == asked, "an accepted file keeps the name");
    Require(SameStore(store, StoreOfFile(file)), "the store is the file's bytes 12 to 35,111");
  }
  Require(app.rig.pc.memory.Screen() == before, "a direct read gives the screen back");
  Require(app.rig.pc.dos.OpenHandleCount() == 0, "the read leaves no handle open");
}

void CheckLoad(test::AppRig& app, const std::string& file, uint8_t seed) {
  Program& program = app.program;
  const ZoneTable& zones = program.tables.zoneTable;
  const WindowRect& grid = zones[zone::kEditGrid];
  DrawIntoGrid(app.rig.pc, grid);
  const PopupArea area = PopupAreaOf(zones);
  const WindowRect panel{area.top, area.left, area.bottom, area.right, 0};
  const Screen before = app.rig.pc.memory.Screen();
  const FontStore old = SeededStore(seed);
  program.fontStore = old;
  program.file.currentFileName = "UNTITLED.LCF";

  try {
    LoadFontFile(program, program.fontStore);
  } catch (const ScriptExhausted&) {
    Require(false, "the list closes at Enter");
  }
  Require(app.rig.pc.dos.OpenHandleCount() == 0, "the load leaves no handle open");
  const std::string& loadedName = program.file.currentFileName;
  const bool loaded = loadedName != "UNTITLED.LCF";
  Require(!loaded || loadedName == kFileName, "only the font file loads, never a folder");
  if (loaded) {
    Require(!Rejected(file, program.tables.lcfHeader), "a rejected file is not loaded");
    Require(SameStore(program.fontStore, StoreOfFile(file)), "the loaded store is the file's bytes 12 to 35,111");
  } else {
    Require(SameStore(program.fontStore, old), "a load that loads nothing leaves the store as it was");
  }

  const Screen& after = app.rig.pc.memory.Screen();
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      if (InRect(grid, row, column)) {
        const uint16_t cell = CellAt(after, row, column);
        Require(loaded ? cell == ' ' : cell == CellAt(before, row, column),
                "the edit grid is blanked exactly when a font was loaded");
      } else if (!InRect(panel, row, column)) {
        Require(CellAt(after, row, column) == CellAt(before, row, column),
                "the screen outside the FILE panel and the edit grid stays as it was");
      }
    }
  }
}

// One machine for the whole run, its start screen built once: each input starts from that screen,
// an empty drive C: and a script with nothing left in it.
struct Machine {
  Machine() {
    HeadlessHost& host = app.Script();
    host.patience = 64;
    host.clockStepNanos = 100'000;  // the start-up's delay calibration reads the clock through a tick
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
  const std::string file = FileBytes(in, options);

  machine.Reset();
  test::AppRig& app = machine.app;
  const std::string folder = (options & 8) != 0 ? "FONTS" : "";
  if (!folder.empty()) app.MakeFolder(folder);
  const std::filesystem::path place = app.driveC.Path() / folder;
  std::ofstream(place / std::string(kFileName), std::ios::binary)
      .write(file.data(), static_cast<std::streamsize>(file.size()));
  if ((options & 4) != 0) std::filesystem::create_directory(place / "DIR.LCF");
  const std::string path = folder.empty() ? "C:\\" : "C:\\" + folder;
  app.program.file.currentPath = path;

  CheckDirectRead(app, file, path, seed);
  HeadlessHost& host = app.Script();
  for (char pick : keys) {
    const Key key = kListKeys[static_cast<uint8_t>(pick) % kListKeys.size()];
    host.Key(key.character, key.scan);
  }
  host.Key(13, 28);
  CheckLoad(app, file, static_cast<uint8_t>(seed + 1));
  machine.DrainScript();
  return 0;
}
