// The font kept on the way out when a hang-up or a termination request ends the program while the
// font is changed: a complete font file under the first free name of SAVED001.LCF to SAVED999.LCF
// in the first of the given folders that takes it (the panel's path, then the start-up folder, the
// home folder and the temporary folder), so that [Load File] lists it as it is. It is written into a
// new scratch file (SAVEDnnn.$$$, or the next scratch name free) and takes its name only once
// complete, so no part of a font ever stands under a font's name, and it never takes the name of a
// file that exists. Nothing is shown on the screen.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/app_context.h"
#include "font/font_store.h"

namespace tessalum {

inline constexpr int kRecoveryNames = 999;

// SAVED001.LCF for 1, SAVED999.LCF for 999.
std::string RecoveryFileName(int number);

// The DOS full name of the file written; nothing when no folder took it.
std::optional<std::string> WriteRecoveryFile(AppContext& app, const FontStore& store,
                                             const std::vector<std::string>& folders);

}  // namespace tessalum
