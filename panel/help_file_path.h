// Where the help text file is looked for: in the directory current at start-up, whatever directory
// the program file lies in. A root path such as C:\ already ends in a backslash; any other path
// gets one before the file name.
#pragma once

#include <string>
#include <string_view>

namespace tessalum {

inline constexpr std::string_view kHelpFileName = "TESSHELP.TXT";

std::string HelpFilePath(std::string_view currentPath);

}  // namespace tessalum
