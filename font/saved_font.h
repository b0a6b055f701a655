// The font as a font file last held it: a copy of the store taken at the start (after a font named
// on the command line is loaded), after every load and after every successful save. The font is
// changed, that is holds work no file has, when the store's flags or images differ from the copy,
// which only a [ Save ] or an [ Erase ] can make happen.
#pragma once

#include "font/font_store.h"

namespace tessalum {

struct SavedFont {
  FontStore copy;

  // The store as it is now becomes the font a file holds.
  void Keep(const FontStore& store);
  bool Changed(const FontStore& store) const;
};

}  // namespace tessalum
