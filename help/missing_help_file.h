// The message inside the empty help window when the help file cannot be opened: three centred
// lines in the window's colours ("Help file not found.", the directory it must be in, and the
// Space-bar prompt), then a wait until the Space bar is pressed; other keys are ignored.
#pragma once

#include <string>
#include <string_view>

#include "common/app_context.h"
#include "help/help_view.h"

namespace tessalum {

inline constexpr std::string_view kHelpNotFound = "Help file not found.";
inline constexpr std::string_view kHelpMustBeIn = "Help file MUST be in directory ";
inline constexpr std::string_view kPressSpaceBar = "Press the Space Bar to Continue";

// The file name up to its last backslash, not included; empty without one.
std::string HelpDirectory(std::string_view fileName);

void ShowMissingHelpFile(AppContext& app, const HelpView& view, std::string_view fileName);

}  // namespace tessalum
