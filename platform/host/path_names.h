// The parts of a path's last component that messages and fonts are named by: the file name without
// its folders, and the stem, which drops the extension as well (a name that starts with its only
// dot, such as ".lcf", keeps it).
#pragma once

#include <string_view>

namespace tessalum {

std::string_view FileNameOf(std::string_view path);
std::string_view StemOf(std::string_view path);

}  // namespace tessalum
