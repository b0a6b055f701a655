// Searching the help file and showing the match.
#include "help/search_help.h"

#include <algorithm>
#include <optional>
#include <string>

#include "console/frames.h"
#include "help/help_message.h"
#include "help/help_moves.h"
#include "help/help_window.h"
#include "help/line_index.h"
#include "help/match_not_found.h"
#include "help/search_prompt.h"

namespace tessalum {

namespace {

// Bright white on blue: the match stands out from the window's black on white.
constexpr uint8_t kMatchAttribute = 0x1F;

void StartNewSearch(SearchState& search, const std::string& typed, const HelpView& view) {
  search.lastText = UpperCaseLetters(typed);
  search.searchLine = view.TopLine();
  search.found = false;
  search.wrapped = false;
  search.matchPosition = 0;
}

// The search line's text, upper case and tab-expanded. A line not measured yet is measured now (the
// search is then at the index's end); the empty text when the file has ended there.
void FetchSearchLine(AppContext& app, HelpView& view, SearchState& search) {
  if (view.fullyIndexed || search.searchLine < view.lastLine) {
    ReadIndexedLine(app, view, search.searchLine, view.scratch);
    search.lineText = UpperCaseLetters(view.scratch);
    return;
  }
  const int32_t measured = view.lastLine;
  IndexNextLine(app, view);
  const bool read = view.lastLine > measured && measured == search.searchLine;
  search.lineText = read ? UpperCaseLetters(view.scratch) : std::string();
}

// Runs the search steps until a match or until the search has gone round the file: a search that
// never found anything stops once it has wrapped and passed its start line. In a file that stays as
// it is, a search that has found something always comes back to a match; the bounds on this call's
// own wrap-arounds stop it when the file changed under the viewer.
// True when it went round at the index's last entry of a file that goes on past it.
bool FindNextMatch(AppContext& app, HelpView& view, SearchState& search) {
  const int32_t startLine = search.searchLine;
  int wrapsHere = 0;
  bool cutShort = false;
  for (;;) {
    if (search.matchPosition == 0) {
      FetchSearchLine(app, view, search);
      if (view.outOfStorage) return cutShort;
    }
    search.matchPosition = FindFrom(search.lineText, search.lastText, search.matchPosition);
    if (search.matchPosition != 0) return cutShort;
    ++search.searchLine;
    if (search.searchLine > view.lastLine && view.fullyIndexed) {
      cutShort = cutShort || GoesOnPastIndex(app, view);
      search.wrapped = true;
      ++wrapsHere;
      search.searchLine = 1;
    }
    const bool pastStart = search.searchLine > startLine;
    if (pastStart && ((search.wrapped && !search.found) || wrapsHere > 0)) return cutShort;
    if (wrapsHere > 1) return cutShort;
  }
}

// Brings the matching line into the window, on its second row (its first for line 1), or with the
// last page when it is the file's last line; then shows the match's column and paints it.
void ShowMatch(AppContext& app, HelpView& view, SearchState& search) {
  search.found = true;
  const int32_t line = search.searchLine;
  if (line > view.nextLine - 1 || line < view.nextLine - view.rowCount) {
    view.nextLine = LineExists(app, view, line + 1) ? std::max<int32_t>(line - 1, 1) : line + 1;
    NextPage(app, view);
    if (view.outOfStorage) return;
  }
  const int32_t row = line - view.TopLine() + 1;
  const auto length = static_cast<int32_t>(search.lastText.size());
  if (view.hOffset >= search.matchPosition) view.hOffset = 1;
  int32_t column = search.matchPosition - view.hOffset + 1;
  if (column > view.width - length) {
    view.hOffset = std::max<int32_t>(search.matchPosition - view.width / 2, 1);
    column = search.matchPosition - view.hOffset + 1;
  }
  ShowHelpText(app, view);
  // The paint stays inside the text area, also for a long text close to the right edge.
  const int32_t last = std::min<int32_t>(column + length - 1, view.width);
  if (row >= 1 && row <= view.rowCount && column <= last) {
    const HelpGeometry& g = view.geometry;
    PaintAttributes(app.console, static_cast<int16_t>(g.top + row), static_cast<int16_t>(g.left + column),
                    static_cast<int16_t>(g.top + row), static_cast<int16_t>(g.left + last), kMatchAttribute);
  }
  view.keepAttributeOnce = true;
  search.lastMatchPosition = view.nextLine;
}

}  // namespace

std::string UpperCaseLetters(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

int32_t FindFrom(std::string_view text, std::string_view pattern, int32_t after) {
  if (after < 0) after = 0;
  const std::size_t at = text.find(pattern, static_cast<std::size_t>(after));
  return at == std::string_view::npos ? 0 : static_cast<int32_t>(at) + 1;
}

void SearchHelp(AppContext& app, SearchState& search, HelpView& view) {
  const std::optional<std::string> typed = PromptSearchText(app, search);
  if (!typed) return;
  if (*typed != search.lastText || view.nextLine != search.lastMatchPosition) StartNewSearch(search, *typed, view);
  const bool cutShort = FindNextMatch(app, view, search);
  if (view.outOfStorage) return;
  // A search that went round at the last line the viewer reads says that the file goes on.
  const std::string past = "Lines past " + std::to_string(kLastReadableLine) + " are not searched.";
  if (search.matchPosition == 0) {
    if (cutShort) ShowHelpMessage(app, {kMatchNotFound, past});
    else
      ShowMatchNotFound(app);
    return;
  }
  ShowMatch(app, view, search);
  if (cutShort) ShowHelpMessage(app, {past});
}

}  // namespace tessalum
