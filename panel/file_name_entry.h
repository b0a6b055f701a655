// Typing a font file name over the file-name value: a 9-cell field whose text, when not blank,
// becomes the name in the form BASE.LCF. A blank entry keeps the old name; either way the name is
// printed again with 12 blanks behind it, which wipe what remains of a longer entry or name.
#pragma once

#include <string>

#include "common/app_context.h"

namespace tessalum {

inline constexpr std::size_t kFileNameTrailingBlanks = 12;

// Changes app.file.currentFileName. Called with the mouse pointer shown; hides it while working and
// shows it again.
void EnterFileName(AppContext& app);

}  // namespace tessalum
