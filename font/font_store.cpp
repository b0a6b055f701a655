// Questions asked of the whole store.
#include "font/font_store.h"

#include <algorithm>

namespace tessalum {

bool AnyCharacterSaved(const FontStore& store) {
  return std::ranges::any_of(store.savedFlags, [](int16_t flag) { return flag == -1; });
}

}  // namespace tessalum
