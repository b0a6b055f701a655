// The key dispatch of the viewer.
#include "help/help_keys.h"

#include "console/keyboard.h"
#include "help/help_message.h"
#include "help/help_moves.h"
#include "help/help_window.h"
#include "help/line_index.h"
#include "help/scroll_bars.h"
#include "help/search_help.h"

namespace tessalum {

// Routes one scan code to one move or to the search. End is the case that may do more: it can draw
// the window and wait for a key in a message before it returns.
void ActOnHelpKey(AppContext& app, SearchState& search, HelpView& view, uint8_t scanCode) {
  switch (scanCode) {
    case scan::kDown: ScrollDown(app, view); break;
    case scan::kPageDown:
      // With no line nextLine the page stays as it is.
      if (LineExists(app, view, view.nextLine)) NextPage(app, view);
      break;
    case scan::kUp: ScrollUp(app, view); break;
    case scan::kPageUp: PreviousPage(app, view); break;
    case scan::kHome: GoHome(app, view); break;
    case scan::kEnd:
      GoEnd(app, view);
      // GoEnd may itself set outOfStorage, so the flag is tested only after it; a viewer about to
      // close shows no message.
      if (!view.outOfStorage && GoesOnPastIndex(app, view)) {
        // The window stops at the last line the index reaches; the file goes on, and says so.
        ShowHelpText(app, view);
        // Text and bars come before the message, since the box waits for a key over whatever is on
        // screen.
        RefreshScrollBars(app, view);
        const std::string goesOn = "The file goes on past line " + std::to_string(kLastReadableLine) + ",";
        ShowHelpMessage(app, {goesOn, "the last line the viewer can show."});
      }
      break;
    case scan::kLeft: ScrollLeft(view); break;
    case scan::kRight: ScrollRight(view); break;
    case scan::kCtrlLeft: GoLeftEdge(view); break;
    case scan::kF3: SearchHelp(app, search, view); break;
    default: break;
  }
}

}  // namespace tessalum
