// Reading a font file into the store. The whole file is read first, through a handle opened for
// reading only (so a read-only font loads); only a complete font changes the store. A file whose
// signature and check word both differ from the program's header, a file shorter than a font and a
// file that cannot be opened or read are rejected: the "File format is..INCORRECT" notice is shown,
// the store is left as it was and the name becomes empty, which tells the caller nothing was
// loaded. Bytes past the font's end are never read.
#pragma once

#include <string>

#include "common/app_context.h"
#include "font/font_store.h"

namespace tessalum {

// name: the full name of the file; emptied when the file is rejected.
void ReadFontFile(AppContext& app, FontStore& store, std::string& name);

}  // namespace tessalum
