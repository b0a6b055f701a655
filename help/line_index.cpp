// Line existence, window and index reads, and the background index step.
#include "help/line_index.h"

#include <algorithm>

#include "dos/file_reading.h"
#include "help/expand_tabs.h"
#include "help/line_reading.h"

namespace tessalum {

namespace {

// Grows a table of line starts one entry at a time: reading line k to its end shows where line k +
// 1 begins. ReadLine extends the table, ReadIndexedLine rereads without touching it, and
// IndexNextLine repeats the step until the file ends or the table is full. All of them move
// through the view's remembered file position.
bool KnownStart(const HelpView& view, int32_t line) { return line >= 1 && line <= view.lastLine; }

// Line k + 1 starts where the read of line k left the file position. Should the position be unknown
// (a failed read), the line's own bytes are the best guess.
void RecordNextStart(HelpView& view, int32_t line, std::size_t rawLength) {
  const int32_t next = line + 1;
  if (next > kLineIndexEntries) return;
  view.LineStart(next) = view.position >= 0 ? view.position
                                            : view.LineStart(line) + static_cast<int32_t>(rawLength);
  // Rereading an earlier line must not shrink the index.
  view.lastLine = std::max(view.lastLine, next);
}

}  // namespace

bool LineExists(AppContext& app, HelpView& view, int32_t line) {
  if (!KnownStart(view, line)) return false;
  MoveToOffset(app, view, view.LineStart(line));
  if (!AtEndOfFile(app.dos, view.handle)) return true;
  // Forgetting the position makes the next MoveToOffset seek again, even to this same offset.
  view.position = -1;
  return false;
}

uint16_t ReadLine(AppContext& app, HelpView& view, int32_t line, std::string& text) {
  if (!KnownStart(view, line)) {
    text.clear();
    return 0;
  }
  MoveToOffset(app, view, view.LineStart(line));
  const uint16_t error = ReadWholeLine(app, view, text);
  // The guard stopped in mid-line, so the length so far would give a false start for the next
  // line.
  if (view.outOfStorage) return error;
  // Must come before the tab expansion: the fallback start counts bytes in the file, not columns.
  RecordNextStart(view, line, text.size());
  text = ExpandTabs(std::move(text));
  return error;
}

void ReadIndexedLine(AppContext& app, HelpView& view, int32_t line, std::string& text) {
  if (!KnownStart(view, line)) {
    text.clear();
    return;
  }
  MoveToOffset(app, view, view.LineStart(line));
  ReadWholeLine(app, view, text);
  if (!view.outOfStorage) text = ExpandTabs(std::move(text));
}

void RaiseMaxLength(HelpView& view, const std::string& text) {
  view.maxLength = std::max(view.maxLength, static_cast<int32_t>(std::min<std::size_t>(text.size(), INT32_MAX)));
}

bool GoesOnPastIndex(AppContext& app, HelpView& view) {
  return view.fullyIndexed && view.lastLine == kLineIndexEntries && LineExists(app, view, kLineIndexEntries);
}

void IndexNextLine(AppContext& app, HelpView& view) {
  if (view.lastLine < kLineIndexEntries && LineExists(app, view, view.lastLine)) {
    ReadLine(app, view, view.lastLine, view.scratch);
    RaiseMaxLength(view, view.scratch);
  } else {
    view.fullyIndexed = true;
  }
}

}  // namespace tessalum
