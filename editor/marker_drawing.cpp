// Ticks and labels of the guide markers. The labels go through the formatted-number output with the
// template "<letter>+##", which right-aligns the signed distance in three cells.
#include "editor/marker_drawing.h"

#include <string>

#include "console/formatted_number.h"
#include "console/mouse.h"
#include "console/text_output.h"

namespace tessalum {

namespace {

constexpr std::string_view kRowTick = "\xC4";        // horizontal line, left of the grid frame
constexpr std::string_view kRowTickRight = "\xC4 ";  // horizontal line and a blank, right of it
constexpr std::string_view kColumnTick = "\xB3";     // vertical line
constexpr int16_t kLetterAttribute = 0x3E;
constexpr int16_t kNumberAttribute = 0x3F;
constexpr int16_t kTickForeground = 15;
constexpr int16_t kRowLabelWidth = 6;  // the right tick, its blank and the four label cells
constexpr int16_t kLabelWidth = 4;

int16_t At(int16_t base, int step) { return static_cast<int16_t>(base + step); }

// The number as decimal text: a blank before zero and positive values, a minus before negative ones.
std::string NumberText(int16_t value) {
  return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

void Blanks(Console& console, int16_t row, int16_t column, int count) {
  MoveCursor(console, row, column);
  PrintText(console, std::string(static_cast<std::size_t>(count), ' '));
}

// The label: the letter, then the value right-aligned with its sign in three cells.
void DrawLabel(Console& console, char letter, int16_t value, int16_t row, int16_t column) {
  const std::string pictureTemplate = std::string(1, letter) + "+##";
  PrintFormatted(console, NumberText(value), pictureTemplate, kLetterAttribute, kNumberAttribute, 0, row,
                 column);
}

}  // namespace

void DrawRowMarker(Console& console, const SharedTables& tables, const GuideMarkers& markers, char letter,
                   int16_t row) {
  const WindowRect& grid = tables.zoneTable[zone::kEditGrid];
  MoveCursor(console, row, At(grid.left, -2));
  SetColours(console, kTickForeground);
  PrintText(console, kRowTick);
  MoveCursor(console, row, At(grid.right, 2));
  PrintText(console, kRowTickRight);
  DrawLabel(console, letter, static_cast<int16_t>(markers.z - row), row, At(grid.right, 4));
}

void DrawColumnMarker(Console& console, const SharedTables& tables, const GuideMarkers& markers, char letter,
                      int16_t column) {
  const WindowRect& grid = tables.zoneTable[zone::kEditGrid];
  HideMouse(console);
  MoveCursor(console, At(grid.top, -2), column);
  SetColours(console, kTickForeground);
  PrintText(console, kColumnTick);
  MoveCursor(console, At(grid.bottom, 2), column);
  PrintText(console, kColumnTick);
  int16_t labelRow = At(grid.bottom, 3);
  if (letter != 'R') {
    MoveCursor(console, At(grid.bottom, 3), column);
    PrintText(console, kColumnTick);
    labelRow = At(grid.bottom, 4);
  }
  DrawLabel(console, letter, static_cast<int16_t>(column - markers.l), labelRow, column);
  ShowMouse(console);
}

void EraseRowMarker(Console& console, const SharedTables& tables, int16_t row) {
  const WindowRect& grid = tables.zoneTable[zone::kEditGrid];
  SetColours(console, 0, 3);
  Blanks(console, row, At(grid.left, -2), 1);
  Blanks(console, row, At(grid.right, 2), kRowLabelWidth);
}

void EraseColumnMarker(Console& console, const SharedTables& tables, char letter, int16_t column) {
  const WindowRect& grid = tables.zoneTable[zone::kEditGrid];
  SetColours(console, 0, 3);
  Blanks(console, At(grid.top, -2), column, 1);
  Blanks(console, At(grid.bottom, 2), column, 1);
  if (letter != 'R') {
    Blanks(console, At(grid.bottom, 3), column, 1);
    Blanks(console, At(grid.bottom, 4), column, kLabelWidth);
  } else {
    Blanks(console, At(grid.bottom, 3), column, kLabelWidth);
  }
}

}  // namespace tessalum
