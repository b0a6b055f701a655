// Reading the screen's characters back through the cell primitives.
#include "shell/screen_text.h"

#include "console/screen_cells.h"
#include "console/screen_geometry.h"

namespace tessalum {

std::vector<std::string> ScreenText(Console& console) {
  const uint8_t stride = ScreenStride(console);
  std::vector<std::string> rows;
  for (int16_t row = 1; row <= 25; ++row) {
    std::string text;
    for (int16_t column = 1; column <= 80; ++column)
      text += static_cast<char>(GetChar(console, CellOffset(stride, row, column)));
    // A row of blanks gives npos, and npos + 1 wraps to 0, so the whole row is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    // An empty row is stored too, so blank lines between texts keep their place.
    rows.push_back(text);
  }
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  return rows;
}

}  // namespace tessalum
