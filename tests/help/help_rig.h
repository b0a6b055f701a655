// Test rig of the help viewer: a headless machine with its DOS services and application values, a
// temporary folder as drive D: (current) holding the help file D:\HELP.TXT, a patterned screen
// (every cell differs from its neighbours) and a visible mouse pointer. Run() opens the viewer over
// the keys scripted so far: it reports whether the viewer closed by itself or was still waiting for
// a key when the script ran out, in which case the screen shows the open viewer. OpenView() gives
// the viewer's state after the initial load, for tests that drive its moves directly.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/app_context.h"
#include "console/keyboard.h"
#include "console/mouse.h"
#include "dos/dos_services.h"
#include "dos/file_reading.h"
#include "help/help_view.h"
#include "help/search_state.h"
#include "help/show_help.h"
#include "platform/headless/headless_host.h"
#include "tests/console/screen_pattern.h"
#include "tests/dos/dos_fixture.h"

namespace tessalum::test {

// The standard window: text rows 5-19, text columns 7-74; the frame on rows 4 and 20, columns 6
// and 75.
inline constexpr int kTextTop = 5;
inline constexpr int kTextLeft = 7;
inline constexpr int kFrameTop = 4, kFrameLeft = 6, kFrameBottom = 20, kFrameRight = 75;
inline constexpr uint8_t kThumb = 4;
inline constexpr uint8_t kShade = 177;

// "Line 1" .. "Line n", each ended by the given line end.
inline std::string NumberedLines(int count, const std::string& end = "\r\n") {
  std::string text;
  for (int k = 1; k <= count; ++k) text += "Line " + std::to_string(k) + end;
  return text;
}

// What the numbered lines first .. last look like in the window's rows, blank rows after them.
inline std::vector<std::string> NumberedRows(int first, int last) {
  std::vector<std::string> rows;
  for (int k = first; k <= last; ++k) rows.push_back("Line " + std::to_string(k));
  rows.resize(15);
  return rows;
}

enum class Ending {
  kClosed,
  kWaiting,
};

class HelpRig {
 public:
  HelpRig() : dos(rig.pc), app(rig.console, dos) {
    rig.pc.dos.MapDrive('D', folder.path);
    rig.pc.dos.SelectDrive(3);
    // Enough empty polls for background indexing of the test files to finish.
    rig.host.patience = 3000;
    FillPattern(rig);
    DetectMouse(rig.console);
    ShowMouse(rig.console);
  }

  void WriteHelp(const std::string& text) { folder.Write("HELP.TXT", text); }
  std::string HostPath() const { return folder.Host("HELP.TXT"); }

  HeadlessHost& Script() { return rig.host; }
  // An extended key, then a poll without input, so that no two keys arrive at one poll.
  HelpRig& Key(uint8_t scan) {
    rig.host.ExtendedKey(scan).Idle();
    return *this;
  }
  HelpRig& Keys(uint8_t scan, int times) {
    for (int i = 0; i < times; ++i) Key(scan);
    return *this;
  }
  HelpRig& Type(char c) {
    rig.host.Key(static_cast<uint8_t>(c)).Idle();
    return *this;
  }
  // The prompt's answer: the field cleared, the text typed, Enter.
  HelpRig& Answer(const std::string& text) {
    rig.host.ExtendedKey(scan::kAltC);
    rig.host.Text(text);
    rig.host.Key(13).Idle();
    return *this;
  }
  // F3 and the answer.
  HelpRig& Search(const std::string& text) {
    Key(scan::kF3);
    return Answer(text);
  }
  // F3 and Enter on the text the prompt offers again.
  HelpRig& SearchAgain() {
    Key(scan::kF3);
    rig.host.Key(13).Idle();
    return *this;
  }

  Ending Run(const std::string& name = "D:\\HELP.TXT", int16_t attribute = kHelpAttribute) {
    try {
      ShowHelp(app, search, name, kHelpWidth, kHelpRows, attribute);
      return Ending::kClosed;
    } catch (const ScriptExhausted&) {
      return Ending::kWaiting;
    }
  }

  // The view after opening the help file and the initial load.
  std::unique_ptr<HelpView> OpenView() {
    auto view = std::make_unique<HelpView>(kHelpWidth, kHelpRows, kHelpAttribute);
    view->handle = OpenFile(dos, "D:\\HELP.TXT", OpenAccess::kRead);
    LoadFirstPage(app, *view);
    return view;
  }

  // The text area's rows, trailing blanks cut.
  std::vector<std::string> ShownRows() const {
    std::vector<std::string> rows;
    for (int row = kTextTop; row < kTextTop + 15; ++row) {
      std::string text = rig.Text(row, kTextLeft, 68);
      text.erase(text.find_last_not_of(' ') + 1);
      rows.push_back(text);
    }
    return rows;
  }

  uint8_t Char(int row, int column) const { return rig.Char(row, column); }
  uint8_t Attr(int row, int column) const { return rig.Attr(row, column); }
  std::string Text(int row, int from, int count) const { return rig.Text(row, from, count); }

  Rig rig;
  DosServices dos;
  AppContext app;
  SearchState search;
  TempFolder folder;
};

// The rows of a view, trailing blanks cut.
inline std::vector<std::string> RowsOf(const HelpView& view) {
  std::vector<std::string> rows = view.rows;
  for (std::string& row : rows) row.erase(row.find_last_not_of(' ') + 1);
  return rows;
}

}  // namespace tessalum::test
