// Tab expansion of a help line: every TAB (character 9) becomes the blanks up to the next tab stop,
// stops every 8 columns counted from 0 at the line's start. A line without TAB is returned as it is;
// a line with a TAB is first cut at its first NUL character, if it has one.
#pragma once

#include <string>

namespace tessalum {

std::string ExpandTabs(std::string line);

}  // namespace tessalum
