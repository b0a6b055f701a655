// The missing-file message and its Space-bar wait.
#include "help/missing_help_file.h"

#include <algorithm>

#include "console/direct_output.h"
#include "console/keyboard.h"
#include "console/screen_cells.h"
#include "console/text_output.h"

namespace tessalum {

namespace {

constexpr int16_t kSpaceBar = 32;

// Centred in the window: column (right - left) / 2 - length / 2 + left. A text too long for the
// window (a deep directory) starts at its first text column and is cut at its last, so the message
// never writes outside the region the viewer gives back.
void PrintCentred(AppContext& app, const HelpGeometry& g, int16_t row, std::string_view text) {
  const long first = g.left + 1;
  const long last = g.right - 1;
  const long column = std::max<long>((g.right - g.left) / 2 - static_cast<long>(text.size()) / 2 + g.left, first);
  const auto room = static_cast<std::size_t>(std::max<long>(last - column + 1, 0));
  MoveCursor(app.console, row, static_cast<int16_t>(column));
  PrintAtCursor(app.console, text.substr(0, std::min(text.size(), room)), KeepAttribute);
}

}  // namespace

std::string HelpDirectory(std::string_view fileName) {
  const std::size_t slash = fileName.rfind('\\');
  return slash == std::string_view::npos ? std::string() : std::string(fileName.substr(0, slash));
}

void ShowMissingHelpFile(AppContext& app, const HelpView& view, std::string_view fileName) {
  const HelpGeometry& g = view.geometry;
  const auto firstRow = static_cast<int16_t>((g.bottom - g.top) / 2 + g.top - 1);
  PrintCentred(app, g, firstRow, kHelpNotFound);
  PrintCentred(app, g, static_cast<int16_t>(firstRow + 1), std::string(kHelpMustBeIn) + HelpDirectory(fileName));
  PrintCentred(app, g, static_cast<int16_t>(firstRow + 3), kPressSpaceBar);
  while (WaitKey(app.console) != kSpaceBar) {
  }
}

}  // namespace tessalum
