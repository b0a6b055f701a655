// The key dispatch of the viewer.
#include "help/help_keys.h"

#include "console/keyboard.h"
#include "help/help_moves.h"
#include "help/line_index.h"
#include "help/search_help.h"

namespace tessalum {

// Maps one scan code to at most one move or search.
void ActOnHelpKey(AppContext& app, SearchState& search, HelpView& view, uint8_t scanCode) {
  switch (scanCode) {
    case scan::kDown: ScrollDown(app, view); break;
    case scan::kPageDown:
      // At the end of the file this test leaves the window alone; NextPage would otherwise step
      // back and read the last window again.
      if (LineExists(app, view, view.nextLine)) NextPage(app, view);
      break;
    case scan::kUp: ScrollUp(app, view); break;
    case scan::kPageUp: PreviousPage(app, view); break;
    case scan::kHome: GoHome(app, view); break;
    case scan::kEnd: GoEnd(app, view); break;
    // The three sideways moves change only hOffset, so they read nothing from the file.
    case scan::kLeft: ScrollLeft(view); break;
    case scan::kRight: ScrollRight(view); break;
    case scan::kCtrlLeft: GoLeftEdge(view); break;
    case scan::kF3: SearchHelp(app, search, view); break;
    default: break;
  }
}

}  // namespace tessalum
