// The whole program over a headless machine, for tests: the rig, the DOS services, the program-wide
// state and a fresh temporary folder as drive C:, current at its root. Start() runs the start-up up
// to the main loop with the Space bar pressed on the title screen; RunLoop() runs the main loop
// over what has been scripted, ending it with Alt+X (and Y, should a changed font ask), and leaves
// the screen for inspection. Each
// pass of the loop takes up to two scripted items (one at the mouse poll, one at the key read).
// Look() and WatchWaits() keep what the screen showed in the middle of an operation.
#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "console/keyboard.h"
#include "dos/dos_services.h"
#include "shell/main_event_loop.h"
#include "shell/program.h"
#include "shell/startup.h"
#include "tests/support/rig.h"
#include "tests/support/screen_shot.h"
#include "tests/support/temp_folder.h"

namespace tessalum::test {

struct AppRig {
  explicit AppRig(AdapterProfile adapter = AdapterProfile::VgaColour(), bool mouse = true)
      : rig(adapter, mouse), dos(rig.pc), program(rig.console, dos) {
    rig.pc.dos.MapDrive('C', driveC.Path().string());
  }

  // Makes a folder below drive C:'s root (a relative path with "/" separators).
  void MakeFolder(const std::string& relative) {
    std::filesystem::create_directories(driveC.Path() / relative);
  }

  void Start() {
    rig.host.Key(' ');
    BuildStartScreen(program);
  }
  // Alt+X is followed by a Y for the question a changed font asks; without the question the Y is
  // never read.
  void RunLoop() {
    rig.host.ExtendedKey(scan::kAltX).Key('y');
    MainEventLoop(program);
  }

  HeadlessHost& Script() { return rig.host; }
  // Keys typed one at a time: each arrives after the loop has read the one before, so none is
  // typed ahead.
  void Type(const std::string& keys) {
    for (char key : keys) rig.host.Key(static_cast<uint8_t>(key)).Idle(2);
  }
  void TypeExtended(uint8_t scan) { rig.host.ExtendedKey(scan).Idle(2); }
  // The pointer at a cell with the buttons given (1 left, 2 right, 0 none), seen by one poll of its
  // own: no two reports reach the same poll.
  void Mouse(int row, int column, uint16_t buttons) {
    rig.host.MouseAtCell(row, column, buttons).Idle(2);
  }
  void Click(int row, int column) {
    Mouse(row, column, 1);
    Mouse(row, column, 0);
  }
  void RightClick(int row, int column) {
    Mouse(row, column, 2);
    Mouse(row, column, 0);
  }

  // A shot of the screen into `looks` when the program reaches this point of the script, that is
  // at its next poll for input.
  void Look() {
    rig.host.Call([this](Pc& pc) { looks.emplace_back(pc); });
  }
  // From now on a shot of the screen into `waits` at the start of every pause, with its length:
  // what the user sees while a notice, a highlight or the strip waits.
  struct Wait {
    ScreenShot screen;
    uint64_t nanos;
  };
  void WatchWaits() {
    rig.host.onSleep = [this](Pc& pc, uint64_t nanos) { waits.push_back({ScreenShot(pc), nanos}); };
  }
  uint8_t Char(int row, int column) const { return rig.Char(row, column); }
  uint8_t Attr(int row, int column) const { return rig.Attr(row, column); }
  std::string Text(int row, int from, int count) const { return rig.Text(row, from, count); }

  TempFolder driveC;
  Rig rig;
  DosServices dos;
  Program program;
  std::vector<ScreenShot> looks;
  std::vector<Wait> waits;
};

}  // namespace tessalum::test
