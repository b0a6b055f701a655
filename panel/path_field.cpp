// The path value, cut to its field.
#include "panel/path_field.h"

#include "console/text_output.h"
#include "common/panel_texts.h"

namespace tessalum {

void ShowPathValue(Console& console, const PanelAnchors& anchors, std::string_view path) {
  MoveCursor(console, anchors.pathValue.row, anchors.pathValue.column);
  SetColours(console, 0, 3);
  PrintText(console, path.substr(0, kPathFieldWidth));
}

}  // namespace tessalum
