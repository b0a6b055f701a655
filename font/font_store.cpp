// Questions asked of the whole store.
#include "font/font_store.h"

namespace tessalum {

void AnyCharacterSaved(const FontStore& store, int16_t& result) {
  for (int16_t flag : store.savedFlags) {
    if (flag == -1) {
      result = -1;
      return;
    }
  }
}

}  // namespace tessalum
