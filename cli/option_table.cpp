// The option list of a command's help.
#include "cli/option_table.h"

#include <algorithm>

namespace tessalum {

// Lays out the option list as text, one output line per '\n'-separated piece of help; an option
// with empty help still gets its line.
std::string OptionHelpLines(int column, std::span<const OptionHelpEntry> entries) {
  std::string text;
  for (const OptionHelpEntry& entry : entries) {
    if (entry.heading) {
      text.append(entry.shown).append("\n");
      continue;
    }
    std::string line = "  " + std::string(entry.shown);
    std::string_view help = entry.help;
    for (bool first = true; first || !help.empty(); first = false) {
      const std::size_t end = help.find('\n');
      // At least one space follows the option: at column 22 the 22-character "  -f, --font-name
      // FONT" grows to 23.
      line.resize(std::max(line.size() + 1, static_cast<std::size_t>(column)), ' ');
      text.append(line).append(help.substr(0, end)).append("\n");
      help = end == std::string_view::npos ? std::string_view() : help.substr(end + 1);
      line.clear();
    }
  }
  return text;
}

}  // namespace tessalum
