// The help search (F3 in the viewer): asks for a text, looks for it without regard to letter case
// from the window's top line downwards, wrapping to line 1 at the end of the file, and moves the
// window so that the matching line shows near its top with the match painted. F3 and Enter again,
// with the same text and the window where the last match left it, go on from the character after
// that match. A text found nowhere gives the "Match not found!" window. Lines are read through the
// viewer's index, measuring new lines as the search reaches them. A search never runs round the
// file more than once, so a file that changed under the viewer cannot keep it searching.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/app_context.h"
#include "help/help_view.h"
#include "help/search_state.h"

namespace tessalum {

// Letters a-z in upper case; every other character unchanged.
std::string UpperCaseLetters(std::string_view text);

// The 1-based column of the first occurrence of pattern in text at or after column after + 1, 0 if
// none.
int32_t FindFrom(std::string_view text, std::string_view pattern, int32_t after);

void SearchHelp(AppContext& app, SearchState& search, HelpView& view);

}  // namespace tessalum
