// Tab expansion.
#include "help/expand_tabs.h"

namespace tessalum {

namespace {
// The length written so far is the current column, so expansion must measure the output, not the
// input: after "ab" a TAB adds 8 - 2 % 8 = 6 blanks, and at column 8 it adds a full 8.
constexpr char kTab = 9;
constexpr std::size_t kTabStop = 8;
}  // namespace

std::string ExpandTabs(std::string line) {
  if (line.find(kTab) == std::string::npos) return line;
  if (const std::size_t nul = line.find('\0'); nul != std::string::npos) line.resize(nul);
  std::string expanded;
  expanded.reserve(line.size() + kTabStop);
  for (char c : line) {
    if (c == kTab)
      expanded.append(kTabStop - expanded.size() % kTabStop, ' ');
    else
      expanded += c;
  }
  return expanded;
}

}  // namespace tessalum
