// Opening, the main cycle and closing of the help viewer.
#include "help/show_help.h"

#include "console/keyboard.h"
#include "console/mouse.h"
#include "console/rect_save.h"
#include "dos/dos_error.h"
#include "dos/file_reading.h"
#include "help/help_keys.h"
#include "help/help_window.h"
#include "help/line_index.h"
#include "help/missing_help_file.h"
#include "help/scroll_bars.h"

namespace tessalum {

namespace {

// What the key wait gives for Esc, and when the memory guard stopped the index: close the viewer.
constexpr int kCloseViewer = -1;

// The saved region: the window with its shadow.
struct SavedRegion {
  SavedRegion(Console& console, const HelpGeometry& g)
      : top(g.top), left(g.left), bottom(static_cast<int16_t>(g.bottom + 1)), right(static_cast<int16_t>(g.right + 2)), cells(NewRectBuffer(top, left, bottom, right)) {
    SaveRect(console, top, left, bottom, right, cells);
  }
  void Restore(Console& console) const { RestoreRect(console, top, left, bottom, right, cells); }

  int16_t top, left, bottom, right;
  RectBuffer cells;
};

// Polls the keyboard, measuring one more line before each poll while the index is not complete,
// until Esc (kCloseViewer) or an extended key (its scan code). Ordinary characters are ignored. Gives
// kCloseViewer as well when the memory guard stopped the index.
int WaitForHelpKey(AppContext& app, HelpView& view) {
  for (;;) {
    if (!view.fullyIndexed) {
      IndexNextLine(app, view);
      if (view.outOfStorage) return kCloseViewer;
    }
    const std::string key = ReadKeyNoWait(app.console);
    if (key.size() == 1 && key[0] == kEscKey) return kCloseViewer;
    if (key.size() == 2) return static_cast<uint8_t>(key[1]);
  }
}

void RunHelpCycle(AppContext& app, SearchState& search, HelpView& view) {
  for (;;) {
    ShowHelpText(app, view);
    const int key = WaitForHelpKey(app, view);
    if (key != kCloseViewer) ActOnHelpKey(app, search, view, static_cast<uint8_t>(key));
    if (view.outOfStorage) return;
    RefreshScrollBars(app, view);
    if (key == kCloseViewer) return;
  }
}

}  // namespace

void LoadFirstPage(AppContext& app, HelpView& view) {
  view.nextLine = 1;
  view.LineStart(1) = 0;
  view.lastLine = 1;
  view.maxLength = 0;
  view.hOffset = 1;
  view.fullyIndexed = false;
  uint16_t error = 0;
  while (view.nextLine <= view.rowCount && error == 0) {
    error = ReadLine(app, view, view.nextLine, view.Row(view.nextLine));
    if (view.outOfStorage) return;
    RaiseMaxLength(view, view.Row(view.nextLine));
    ++view.nextLine;
  }
}

void ShowHelp(AppContext& app, SearchState& search, const std::string& fileName, int16_t width,
              int16_t rows, int16_t attribute) {
  HideMouse(app.console);
  HelpView view(width, rows, attribute);
  const SavedRegion saved(app.console, view.geometry);
  DrawHelpWindow(app, view, fileName);

  view.handle = OpenFile(app.dos, fileName, OpenAccess::kRead);
  if (view.handle == -1) {
    ShowMissingHelpFile(app, view, fileName);
    ConsumeMouseReports(app.console);
    saved.Restore(app.console);
    ShowMouse(app.console);
    return;
  }

  LoadFirstPage(app, view);
  if (!view.outOfStorage) RunHelpCycle(app, search, view);

  ConsumeMouseReports(app.console);
  saved.Restore(app.console);
  CloseFile(app.dos, view.handle);
  // Closing the file clears the error number; a viewer stopped by the memory guard leaves 14.
  if (view.outOfStorage) SetErrorNumber(app.dos, kOutOfTextStorage);
  ShowMouse(app.console);
}

}  // namespace tessalum
