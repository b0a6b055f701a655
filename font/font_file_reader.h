// Reading a font file into the store. The whole file is read first, through a handle opened for
// reading only (so a read-only font loads); only a complete font changes the store. A file whose
// signature and check word both differ from the program's header, a file shorter than a font and a
// file that cannot be opened or read are rejected: the "File format is..INCORRECT" notice is shown
// and the store is left as it was. Bytes past the font's end are never read.
#pragma once

#include <string>

#include "common/app_context.h"
#include "font/font_store.h"

namespace tessalum {

// name: the full name of the file. True when the font was read, false when it was rejected.
bool ReadFontFile(AppContext& app, FontStore& store, const std::string& name);

}  // namespace tessalum
