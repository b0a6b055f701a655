// What the viewer's keys do to the window: scrolling by a line, by a page, to either end and
// sideways. A move reads at most one window of lines from the file at their known starts (End first
// completes the index). Every move stops reading once the memory guard has marked the viewer to
// close.
#pragma once

#include "common/app_context.h"
#include "help/help_view.h"

namespace tessalum {

// Down: the rows move up one and line nextLine comes in at the bottom, if it exists.
void ScrollDown(AppContext& app, HelpView& view);
// Up: the line above the window comes in at the top, if the window is not at line 1.
void ScrollUp(AppContext& app, HelpView& view);
// Page Down, also the search's way of showing a line: lines nextLine onwards into the rows while
// they exist; when that ran into the end, the last rows-many lines read are shown instead, the
// file's last line at the bottom.
void NextPage(AppContext& app, HelpView& view);
// Page Up: one window back, but not before line 1.
void PreviousPage(AppContext& app, HelpView& view);
// Home: lines 1 onwards and column 1.
void GoHome(AppContext& app, HelpView& view);
// End: the index completed, then the last window of lines, read without an end test.
void GoEnd(AppContext& app, HelpView& view);
// Sideways: Left stops at column 1, Right once hOffset is one past the longest line read.
void ScrollLeft(HelpView& view);
void ScrollRight(HelpView& view);
void GoLeftEdge(HelpView& view);

}  // namespace tessalum
