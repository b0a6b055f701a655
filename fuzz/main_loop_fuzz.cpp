// The whole program over arbitrary keys, mouse reports and disk faults on the headless machine:
// start-up, the title screen, the main loop and its operations, and quitting. A run ends by Alt+X
// or [Quit], by the title screen's checks, or when the script is spent; the script is bounded, so
// no run hangs.
// Properties: the program ends with exit code 0 (1 when the title screen refused the machine) and no
// file open; every font file and backup on the
// disk is a whole font (35,112 bytes under the program's header), whatever failed while it was
// written.
//
// Input: options (bit 0: no Space bar for the title screen, bit 1: Alt+X after the script, bits
// 2-3: display adapter, bit 4: no mouse driver, bit 5: disk faults among the items), then items,
// each a kind byte and its bytes: 0 a key (character, scan); 1 one of the program's keys (index); 2
// the pointer at a cell on the screen (row, column, buttons); 3 the pointer anywhere, off the
// screen included (x, y and buttons as words); 4 a click at a cell on the screen (row, column); 5
// polls that find nothing (count); 6 one of the program's keys several times (index, count), so
// markers reach their limits; with bit 5, 7 a disk fault on drive C: from that point of the script
// (three bytes, see DosFaults::Add).
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "console/keyboard.h"
#include "fuzz/support/dos_faults.h"
#include "fuzz/support/fuzz_bytes.h"
#include "platform/headless/headless_host.h"
#include "shell/program_end.h"
#include "shell/startup.h"
#include "tests/support/app_rig.h"

namespace tessalum::fuzz {
namespace {

constexpr std::size_t kMaxItems = 400;

struct Key {
  uint8_t character;
  uint8_t scan;
};

// Keys the program acts on somewhere: the marker letters, arrows, the line editor's and the help
// viewer's keys, answers to questions.
constexpr std::array<Key, 40> kProgramKeys = {{{'a', 30}, {'A', 30}, {'b', 48}, {'B', 48}, {'d', 32}, {'D', 32}, {'z', 44}, {'Z', 44}, {'l', 38}, {'L', 38}, {'r', 19}, {'R', 19}, {0, scan::kUp}, {0, scan::kDown}, {0, scan::kLeft}, {0, scan::kRight}, {0, scan::kF1}, {0, scan::kF3}, {0, scan::kHome}, {0, scan::kEnd}, {0, scan::kPageUp}, {0, scan::kPageDown}, {0, scan::kInsert}, {0, scan::kDelete}, {0, scan::kCtrlLeft}, {0, scan::kAltR}, {0, scan::kAltC}, {13, 28}, {27, 1}, {8, 14}, {9, 15}, {' ', 57}, {'y', 21}, {'Y', 21}, {'n', 49}, {'N', 49}, {'1', 2}, {'.', 52}, {'\\', 43}, {0, scan::kAltX}}};

AdapterProfile Adapter(uint8_t pick) {
  switch (pick % 4) {
    case 1: return AdapterProfile::Monochrome();
    case 2: return AdapterProfile::Cga();
    case 3: return AdapterProfile::Hercules();
    default: return AdapterProfile::VgaColour();
  }
}

// Every DOS function the program calls on drive C: (the free space query has no faults of its own).
constexpr std::array<uint8_t, 14> kFunctions = {kOpen, kClose, kRead, kSeek, kFindFirst, kFindNext, 0x3C,
                                                0x40, 0x41, 0x56, 0x43, 0x57, 0x3B, 0x5B};

void ScriptItem(FuzzBytes& in, HeadlessHost& host, DosFaults* faults) {
  switch (in.Byte() % (faults != nullptr ? 8 : 7)) {
    case 0: {
      const uint8_t character = in.Byte();
      host.Key(character, in.Byte());
      break;
    }
    case 1: {
      const Key key = kProgramKeys[in.Byte() % kProgramKeys.size()];
      host.Key(key.character, key.scan);
      break;
    }
    case 2: {
      const int row = 1 + in.Byte() % 25;
      const int column = 1 + in.Byte() % 80;
      host.MouseAtCell(row, column, in.Byte() & 7);
      break;
    }
    case 3: {
      const int16_t x = in.SignedWord();
      const int16_t y = in.SignedWord();
      host.Mouse(x, y, in.Word());
      break;
    }
    case 4: {
      const int row = 1 + in.Byte() % 25;
      host.Click(row, 1 + in.Byte() % 80);
      break;
    }
    case 5: host.Idle(in.Byte() % 16); break;
    case 7: {
      host.Call([faults, bytes = std::string(in.Take(3))](Pc&) {
        FuzzBytes fault(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        faults->Add(fault, kFunctions);
      });
      break;
    }
    default: {
      const Key key = kProgramKeys[in.Byte() % kProgramKeys.size()];
      for (int count = in.Byte() % 16; count > 0; --count) host.Key(key.character, key.scan);
      break;
    }
  }
}

// The only font files and backups on the disk are the program's, written whole: each is a font,
// 35,112 bytes under the program's header, whatever failed while it was written.
void CheckFontFiles(const std::filesystem::path& root) {
  std::error_code error;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root, error)) {
    if (!entry.is_regular_file(error)) continue;
    std::string extension = entry.path().extension().string();
    for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (extension != ".LCF" && extension != ".BAK") continue;
    std::ifstream file(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const bool whole = bytes.size() == 35112 && bytes.compare(0, 12, std::string("TESSALUM\x64\x00\x87\x2B", 12)) == 0;
    if (!whole) std::fprintf(stderr, "%s: %zu bytes\n", entry.path().c_str(), bytes.size());
    Require(whole, "no part of a font stands under a font's or a backup's name");
  }
}

}  // namespace
}  // namespace tessalum::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace tessalum;
  using namespace tessalum::fuzz;
  FuzzBytes in(data, size);
  const uint8_t options = in.Byte();
  test::AppRig app(Adapter(static_cast<uint8_t>(options >> 2)), (options & 16) == 0);
  HeadlessHost& host = app.Script();
  // Enough empty polls to outlast any wait that does not need input, few enough to stop soon.
  host.patience = 64;
  // A fast clock, so that whatever watches it through a tick gets there in a few readings.
  host.clockStepNanos = 100'000;
  if ((options & 1) == 0) host.Key(' ', 57);
  DosFaults faults(app.rig.pc.dos, 'C');
  DosFaults* const faultItems = (options & 32) != 0 ? &faults : nullptr;
  for (std::size_t items = 0; items < kMaxItems && !in.Empty(); ++items) ScriptItem(in, host, faultItems);
  if ((options & 2) != 0) host.ExtendedKey(scan::kAltX);

  bool ended = false;
  try {
    StartUp(app.program);
  } catch (const ProgramEnd& end) {
    const bool refused = end.unmet != UnmetRequirement::kNone;
    Require(end.exitCode == (refused ? 1 : 0), "the program ends with exit code 0, or 1 when refused");
    ended = true;
  } catch (const ScriptExhausted&) {
  }
  Require(!ended || app.rig.pc.dos.OpenHandleCount() == 0,
          "the program ends with no file open");
  faults.Clear();
  CheckFontFiles(app.driveC.Path());
  return 0;
}
