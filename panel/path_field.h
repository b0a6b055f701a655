// The path value of the FILE panel. The field is 26 cells wide; a longer path is shown cut to the
// field so that the panel frame beside it is never written over. The full path stays what the
// program uses.
#pragma once

#include <string_view>

#include "console/console.h"
#include "common/panel_anchors.h"

namespace tessalum {

// Prints the path (at most the field's width of it) at the path value anchor, black on cyan.
void ShowPathValue(Console& console, const PanelAnchors& anchors, std::string_view path);

}  // namespace tessalum
