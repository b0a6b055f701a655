// Keeping and comparing the copy of the saved font.
#include "font/saved_font.h"

namespace tessalum {

void SavedFont::Keep(const FontStore& store) {
  copy.savedFlags = store.savedFlags;
  copy.images = store.images;
}

bool SavedFont::Changed(const FontStore& store) const {
  return copy.savedFlags != store.savedFlags || copy.images != store.images;
}

}  // namespace tessalum
