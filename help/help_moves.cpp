// The window moves.
#include "help/help_moves.h"

#include <algorithm>

#include "help/bulk_index.h"
#include "help/line_index.h"

namespace tessalum {

namespace {

// Reads lines first onwards into rows 1 to rowCount, stopping at the first line that does not
// exist (the rows after it keep their texts).
void ReadWhileLinesExist(AppContext& app, HelpView& view, int32_t first, bool raiseMaxLength) {
  // Lines must be read in ascending order: ReadLine records where the following line starts, and
  // LineExists refuses a line whose start is not yet known.
  for (int32_t i = 1; i <= view.rowCount; ++i) {
    const int32_t line = first + i - 1;
    if (!LineExists(app, view, line)) return;
    ReadLine(app, view, line, view.Row(i));
    if (view.outOfStorage) return;
    if (raiseMaxLength) RaiseMaxLength(view, view.Row(i));
  }
}

bool Readable(AppContext& app, HelpView& view, int32_t line) {
  return line < kLineIndexEntries && LineExists(app, view, line);
}

}  // namespace

void ScrollDown(AppContext& app, HelpView& view) {
  if (!Readable(app, view, view.nextLine)) return;
  // The text that left the top lands in the bottom row, where ReadLine overwrites it.
  std::rotate(view.rows.begin(), view.rows.begin() + 1, view.rows.end());
  std::string& bottom = view.Row(view.rowCount);
  ReadLine(app, view, view.nextLine, bottom);
  if (view.outOfStorage) return;
  RaiseMaxLength(view, bottom);
  ++view.nextLine;
}

void ScrollUp(AppContext& app, HelpView& view) {
  if (view.nextLine - view.rowCount <= 1) return;
  --view.nextLine;
  // Reading into scratch keeps the rows intact if the memory guard stops the read.
  ReadLine(app, view, view.nextLine - view.rowCount, view.scratch);
  if (view.outOfStorage) return;
  RaiseMaxLength(view, view.scratch);
  std::rotate(view.rows.rbegin(), view.rows.rbegin() + 1, view.rows.rend());
  std::swap(view.Row(1), view.scratch);
}

void NextPage(AppContext& app, HelpView& view) {
  for (int32_t i = 1; i <= view.rowCount; ++i) {
    if (!Readable(app, view, view.nextLine)) continue;
    ReadLine(app, view, view.nextLine, view.Row(i));
    if (view.outOfStorage) return;
    RaiseMaxLength(view, view.Row(i));
    ++view.nextLine;
  }
  if (Readable(app, view, view.nextLine)) return;
  // The page ran into the end: show the last window of lines read.
  view.nextLine -= view.rowCount;
  for (int32_t i = 1; i <= view.rowCount; ++i) {
    ReadLine(app, view, view.nextLine, view.Row(i));
    if (view.outOfStorage) return;
    ++view.nextLine;
  }
}

void PreviousPage(AppContext& app, HelpView& view) {
  view.nextLine = std::max<int32_t>(view.nextLine - view.rowCount, view.rowCount + 1);
  ReadWhileLinesExist(app, view, view.nextLine - view.rowCount, true);
}

void GoHome(AppContext& app, HelpView& view) {
  view.nextLine = view.rowCount + 1;
  ReadWhileLinesExist(app, view, 1, false);
  view.hOffset = 1;
}

void GoEnd(AppContext& app, HelpView& view) {
  // Until the index is complete, lastLine is only the furthest known start, not the end of the
  // file.
  CompleteIndex(app, view);
  if (view.outOfStorage) return;
  view.nextLine = std::max<int32_t>(view.lastLine - view.rowCount, 1);
  for (int32_t i = 1; i <= view.rowCount; ++i) {
    ReadLine(app, view, view.nextLine, view.Row(i));
    if (view.outOfStorage) return;
    ++view.nextLine;
  }
}

void ScrollLeft(HelpView& view) {
  if (view.hOffset > 1) --view.hOffset;
}

void ScrollRight(HelpView& view) {
  if (view.maxLength >= view.hOffset) ++view.hOffset;
}

void GoLeftEdge(HelpView& view) { view.hOffset = 1; }

}  // namespace tessalum
