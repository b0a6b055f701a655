// A font of another format (FIGlet, TOIlet, TheDraw-style) as the editor opens it: the store import
// would write and the lines import would warn with, in order.
#pragma once

#include <string>
#include <vector>

#include "font/font_store.h"

namespace tessalum {

struct ForeignFont {
  FontStore store;
  std::vector<std::string> notes;
};

}  // namespace tessalum
