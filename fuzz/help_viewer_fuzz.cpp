// The help viewer over an arbitrary help file, arbitrary viewer keys and disk faults on the
// headless machine, and the line index over the same bytes. The viewer opens up to four times in a
// row with one search state (as the program keeps it); each session runs its keys (Up, Down, PgUp,
// PgDn, Home, End, Left, Right, Ctrl+Left, F3 with a search text and Enter, keys the viewer
// ignores) and the faults set up between them, and ends with Esc; a missing file's message gets its
// Space bar. The keys are bounded, so no run hangs.
// Properties: each session ends at its closing keys, with no handle left open; while it runs no
// cell outside the window and its shadow changes; afterwards the whole screen is what it was
// before, cell for cell. On sound disks, completing the index in blocks (after any number of
// line-by-line steps, with the rows holding any amount of text) gives the same line starts,
// lastLine, maxLength, scratch text, completion and memory-guard outcome as measuring line after
// line.
//
// Input: options (bit 0 no help file, the viewer opening the name that follows instead; bit 1 the
// pointer hidden; bits 2-3 the faults set up before the viewer first opens), the line-by-line steps
// before the block completion, the rows' extra text as a word (in units of 16 bytes, 0 none), the
// copies byte (below 240 one copy, else 2 << (byte - 240) copies), with no help file the name's
// length and characters, the opening faults (three bytes each, see DosFaults::Add), the number of
// steps (up to kMaxKeys) and each step: a pick byte (low nibble the key, or kFaultPick for a fault
// and its three bytes; high nibble the empty polls after it) and, for F3, a byte (bit 7 clear the
// field first, low 6 bits the text's length) and the text; then the help file's bytes (up to
// kMaxGivenBytes), the file being the copies of them cut at kMaxFileBytes.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/app_context.h"
#include "console/keyboard.h"
#include "console/mouse.h"
#include "dos/dos_error.h"
#include "dos/dos_services.h"
#include "dos/file_reading.h"
#include "fuzz/support/dos_faults.h"
#include "fuzz/support/fuzz_bytes.h"
#include "help/bulk_index.h"
#include "help/help_view.h"
#include "help/line_index.h"
#include "help/search_state.h"
#include "help/show_help.h"
#include "platform/headless/headless_host.h"
#include "platform/pc/memory_map.h"
#include "tests/console/screen_pattern.h"
#include "tests/support/rig.h"

namespace tessalum::fuzz {
namespace {

// The given bytes, and the file they make when repeated: past three of the index's blocks and
// past the index's last line, yet quick to go through.
constexpr std::size_t kMaxGivenBytes = 4096;
constexpr std::size_t kMaxFileBytes = 3 * kIndexBlockBytes + 4096;
constexpr std::size_t kMaxKeys = 48;
// A search may go round the whole file: few of them keep a run short.
constexpr int kMaxSearches = 6;
constexpr int kMaxSessions = 4;
constexpr int16_t kRows = kHelpRows;
constexpr int16_t kWidth = kHelpWidth;

using Screen = std::array<uint8_t, kScreenMemorySize>;

struct Key {
  uint8_t character;
  uint8_t scan;
};
constexpr uint8_t kSearchPick = 9;
constexpr uint8_t kEscPick = 10;
constexpr uint8_t kFaultPick = 13;
// The DOS functions the viewer calls.
constexpr std::array<uint8_t, 4> kFunctions = {kOpen, kClose, kRead, kSeek};
// The viewer's keys, F3 at kSearchPick and Esc at kEscPick, then an extended key and an ordinary
// one it ignores.
constexpr std::array<Key, 13> kViewerKeys = {{{0, scan::kUp},
                                              {0, scan::kDown},
                                              {0, scan::kPageUp},
                                              {0, scan::kPageDown},
                                              {0, scan::kHome},
                                              {0, scan::kEnd},
                                              {0, scan::kLeft},
                                              {0, scan::kRight},
                                              {0, scan::kCtrlLeft},
                                              {0, scan::kF3},
                                              {27, 1},
                                              {0, 63},
                                              {'q', 16}}};

// A folder of this process for the help file, removed when the process ends.
struct ScratchFolder {
  ScratchFolder()
      : path(std::filesystem::temp_directory_path() / ("tessalum-help-fuzz-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(path);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::filesystem::path path;
};

// One machine for the whole run, drive D: current at its root; each input starts from the
// patterned screen, the folder holding only SUB, an empty script and a fresh search state.
struct Machine {
  Machine() : dos(rig.pc), app(rig.console, dos), faults(rig.pc.dos, 'D') {
    rig.pc.dos.MapDrive('D', folder.path.string());
    rig.pc.dos.SelectDrive(3);
    rig.host.patience = 64;
    DetectMouse(rig.console);
  }
  void Reset(bool pointer) {
    faults.Clear();
    for (const auto& entry : std::filesystem::directory_iterator(folder.path)) std::filesystem::remove_all(entry.path());
    std::filesystem::create_directory(folder.path / "SUB");
    if (pointerShown) HideMouse(rig.console);
    test::FillPattern(rig);
    pointerShown = pointer;
    if (pointerShown) ShowMouse(rig.console);
  }
  // Whatever a session left unread: delivered and dropped.
  void DrainScript() {
    while (rig.host.ScriptLeft() > 0) ReadKeyNoWait(rig.console);
    FlushKeyboard(rig.console);
  }

  ScratchFolder folder;
  test::Rig rig;
  DosServices dos;
  AppContext app;
  DosFaults faults;
  bool pointerShown = false;
};

std::string PrintableText(std::string_view bytes) {
  std::string text(bytes);
  for (char& c : text) {
    if (static_cast<uint8_t>(c) < 32) c = static_cast<char>(c + 32);
  }
  return text;
}

// The keys of the sessions, each a list of script steps; a session ends at an Esc pick.
struct Step {
  Key key;
  int idle = 0;
  bool search = false;
  bool clearField = false;
  std::string text;
  std::string fault;  // a disk fault's three bytes: the step sets it up instead of typing a key
};

std::vector<std::vector<Step>> ReadSessions(FuzzBytes& in) {
  std::vector<std::vector<Step>> sessions(1);
  const std::size_t keys = std::min<std::size_t>(in.Byte(), kMaxKeys);
  int searches = 0;
  for (std::size_t i = 0; i < keys; ++i) {
    const uint8_t pick = in.Byte();
    if ((pick & 15) == kFaultPick) {
      Step step;
      step.fault = std::string(in.Take(3));
      step.idle = pick >> 4;
      sessions.back().push_back(std::move(step));
      continue;
    }
    uint8_t index = static_cast<uint8_t>((pick & 15) % kViewerKeys.size());
    if (index == kSearchPick && ++searches > kMaxSearches) index = 0;
    if (index == kEscPick) {
      if (static_cast<int>(sessions.size()) == kMaxSessions) break;
      sessions.emplace_back();
      continue;
    }
    Step step;
    step.key = kViewerKeys[index];
    step.idle = pick >> 4;
    if (index == kSearchPick) {
      const uint8_t field = in.Byte();
      step.search = true;
      step.clearField = (field & 0x80) != 0;
      step.text = PrintableText(in.Take(field & 63));
    }
    sessions.back().push_back(std::move(step));
  }
  return sessions;
}

bool InWindowRegion(const HelpGeometry& g, int row, int column) {
  return row >= g.top && row <= g.bottom + 1 && column >= g.left && column <= g.right + 2;
}

// No cell outside the window and its shadow differs from the screen before the viewer opened.
void CheckOutsideWindow(const Pc& pc, const Screen& before, const HelpGeometry& g) {
  const Screen& now = pc.memory.Screen();
  for (int row = 1; row <= 25; ++row)
    for (int column = 1; column <= 80; ++column) {
      if (InWindowRegion(g, row, column)) continue;
      const auto at = static_cast<std::size_t>((row - 1) * 160 + (column - 1) * 2);
      Require(now[at] == before[at] && now[at + 1] == before[at + 1],
              "no cell outside the window and its shadow changes");
    }
}

void ScriptSession(Machine& machine, const std::vector<Step>& steps, const Screen& before) {
  HeadlessHost& host = machine.rig.host;
  const HelpGeometry g = HelpWindowGeometry(kWidth, kRows);
  const auto check = [&before, g](Pc& pc) { CheckOutsideWindow(pc, before, g); };
  for (const Step& step : steps) {
    if (!step.fault.empty()) {
      DosFaults& faults = machine.faults;
      host.Call([&faults, bytes = step.fault](Pc&) {
        FuzzBytes in(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        faults.Add(in, kFunctions);
      });
      host.Idle(step.idle);
      continue;
    }
    host.Key(step.key.character, step.key.scan);
    if (step.search) {
      if (step.clearField) host.ExtendedKey(scan::kAltC);
      host.Text(step.text);
      host.Key(13, 28);
    }
    host.Idle(step.idle);
    host.Call(check);
  }
  // Esc closes the viewer; a second one answers a "Match not found!" still up, the Space bar a
  // missing file's message (which drops keys typed ahead of its wait, hence the empty polls).
  host.Idle().Key(27, 1).Idle().Key(27, 1).Idle().Key(' ', 57);
}

void RunSessions(Machine& machine, const std::vector<std::vector<Step>>& sessions, const std::string& name) {
  SearchState search;
  for (const std::vector<Step>& steps : sessions) {
    const Screen before = machine.rig.pc.memory.Screen();
    ScriptSession(machine, steps, before);
    try {
      ShowHelp(machine.app, search, name, kWidth, kRows, kHelpAttribute);
    } catch (const ScriptExhausted&) {
      Require(false, "the viewer closes at its closing keys");
    }
    Require(machine.rig.pc.memory.Screen() == before, "after Esc the screen is what it was, cell for cell");
    Require(machine.rig.pc.dos.OpenHandleCount() == 0, "the viewer leaves no handle open");
    machine.DrainScript();
  }
}

struct IndexOutcome {
  int32_t lastLine = 0;
  bool fullyIndexed = false;
  bool outOfStorage = false;
  int32_t maxLength = 0;
  std::string scratch;
  std::vector<int32_t> starts;
  uint16_t error = 0;
};

std::unique_ptr<HelpView> OpenView(Machine& machine, std::size_t extraRowText) {
  auto view = std::make_unique<HelpView>(kWidth, kRows, kHelpAttribute);
  view->handle = OpenFile(machine.dos, "D:\\HELP.TXT", OpenAccess::kRead);
  Require(view->handle != -1, "the help file opens");
  LoadFirstPage(machine.app, *view);
  view->Row(kRows).append(extraRowText, 'r');
  return view;
}

IndexOutcome OutcomeOf(Machine& machine, HelpView& view) {
  IndexOutcome o{view.lastLine, view.fullyIndexed, view.outOfStorage, view.maxLength, view.scratch, {}, 0};
  o.starts.assign(view.lineStart.begin() + 1, view.lineStart.begin() + view.lastLine + 1);
  if (view.outOfStorage) o.error = GetErrorNumber(machine.dos);
  CloseFile(machine.dos, view.handle);
  return o;
}

void CheckIndex(Machine& machine, uint8_t stepsFirst, std::size_t extraRowText) {
  auto oneByOne = OpenView(machine, extraRowText);
  const bool loaded = !oneByOne->outOfStorage;
  while (loaded && !oneByOne->fullyIndexed && !oneByOne->outOfStorage) IndexNextLine(machine.app, *oneByOne);
  const IndexOutcome expected = OutcomeOf(machine, *oneByOne);

  auto blocks = OpenView(machine, extraRowText);
  for (int i = 0; loaded && i < stepsFirst && !blocks->fullyIndexed && !blocks->outOfStorage; ++i)
    IndexNextLine(machine.app, *blocks);
  if (loaded) CompleteIndex(machine.app, *blocks);
  const IndexOutcome actual = OutcomeOf(machine, *blocks);
  Require(actual.lastLine == expected.lastLine, "the same lastLine");
  Require(actual.starts == expected.starts, "the same line starts");
  Require(actual.maxLength == expected.maxLength, "the same maxLength");
  Require(actual.fullyIndexed == expected.fullyIndexed, "the same completion");
  Require(actual.outOfStorage == expected.outOfStorage && actual.error == expected.error,
          "the same memory-guard outcome");
  Require(actual.scratch == expected.scratch, "the same scratch text");
}

}  // namespace
}  // namespace tessalum::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace tessalum;
  using namespace tessalum::fuzz;
  static Machine machine;
  FuzzBytes in(data, size);
  const uint8_t options = in.Byte();
  const bool missing = (options & 1) != 0;
  const uint8_t stepsFirst = in.Byte();
  // Up to the whole text storage, so that the memory guard comes into reach.
  const std::size_t extraRowText = std::min<std::size_t>(std::size_t{in.Word()} * 16, kTextStorageBytes);
  // Most inputs give a small file; a copies byte of 240 or more repeats it 2 to 65,536 times.
  const uint8_t copiesByte = in.Byte();
  const std::size_t copies = copiesByte >= 240 ? std::size_t{2} << (copiesByte - 240) : 1;
  std::string name = "D:\\HELP.TXT";
  if (missing) name = "D:\\" + PrintableText(in.Take(in.Byte()));
  std::string openingFaults(in.Take(3u * (options >> 2 & 3)));
  const std::vector<std::vector<Step>> sessions = ReadSessions(in);
  const std::string_view given = in.Take(kMaxGivenBytes);
  std::string file;
  for (std::size_t i = 0; i < copies && file.size() < kMaxFileBytes && !given.empty(); ++i) file += given;
  if (file.size() > kMaxFileBytes) file.resize(kMaxFileBytes);

  machine.Reset((options & 2) == 0);
  if (!missing) {
    std::ofstream(machine.folder.path / "HELP.TXT", std::ios::binary)
        .write(file.data(), static_cast<std::streamsize>(file.size()));
  }
  FuzzBytes faultIn(reinterpret_cast<const uint8_t*>(openingFaults.data()), openingFaults.size());
  while (!faultIn.Empty()) machine.faults.Add(faultIn, kFunctions);
  RunSessions(machine, sessions, name);
  machine.faults.Clear();
  if (!missing) CheckIndex(machine, stepsFirst, extraRowText);
  return 0;
}
