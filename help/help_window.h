// The help window's frame and text area. The top border carries the file name and "[F3=Search]";
// the right border is the vertical scroll bar (arrows, the diamond thumb on its first position,
// shade between) and the bottom border the horizontal one, both in the scroll-bar colours; a dark
// shadow lies one row below and two columns right of the frame.
#pragma once

#include <string>
#include <string_view>

#include "common/app_context.h"
#include "help/help_view.h"

namespace tessalum {

inline constexpr std::string_view kSearchHint = "[F3=Search]";
inline constexpr uint8_t kHelpShadowAttribute = 0x08;

// The top border: "╔", width × "═", "╗", with " name " written from position (width - name) / 2
// and "[F3=Search]" from position 3 (1-based), each cut at the border's end.
std::string HelpTopBorder(std::string_view fileName, int16_t width);

// Shadow, blank body, borders and scroll bars; the text area is left blank.
void DrawHelpWindow(AppContext& app, const HelpView& view, std::string_view fileName);

// The rows into the text area from column hOffset on, in the window attribute, or keeping the
// attributes on screen once after a match was painted.
void ShowHelpText(AppContext& app, HelpView& view);

}  // namespace tessalum
