// The title screen: the banner, a description and a credit line, then the two requirement checks
// (a colour-capable display adapter, a mouse driver), each reported on a line of its own, and a
// wait for the Space bar. A requirement that is not met ends the program through AbortProgram.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/program_version.h"
#include "console/console.h"

namespace tessalum {

inline constexpr std::string_view kDescriptionLine =
    "      a LARGE font editor for characters made up of extended ASCII codes";
inline constexpr std::string_view kCreditLine =
    "      Tessalum " TESSALUM_VERSION ", written by the Tessalum developers";
inline constexpr std::string_view kCheckMark = "\xFB ";
inline constexpr std::string_view kContinuePrompt = "Press the Space Bar to Continue";

// True for the adapter kinds that show colours: CGA, EGA and VGA colour and the other colour kinds.
bool VideoRequirementMet(VideoKind videoKind);

// Returns with a cleared screen once both requirements are met and the Space bar was pressed;
// otherwise the program ends.
void TitleScreen(Console& console);

}  // namespace tessalum
