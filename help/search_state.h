// What the help search keeps for the whole run, across closing and reopening the viewer: the text
// last searched for (upper case, at most 37 characters), where the window stood after the last match
// (0 before any), the line the search is at and the column of the last match in it (0 when the next
// step starts a new line), the upper-cased and tab-expanded text of the line fetched last, whether
// this search has found a match and whether it has wrapped to line 1, and the exit code the prompt's
// line editor left (0 before the first search).
#pragma once

#include <cstdint>
#include <string>

namespace tessalum {

struct SearchState {
  std::string lastText;
  int32_t lastMatchPosition = 0;
  int32_t searchLine = 0;
  int32_t matchPosition = 0;
  std::string lineText;
  bool found = false;
  bool wrapped = false;
  int16_t exitCode = 0;
};

}  // namespace tessalum
