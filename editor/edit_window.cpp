// Drawing the " EDIT " window around hot zone 2: shadow, interior, window frame, the grid's own
// frame in the interior's colours, the blank grid, the title and the six guide markers. The interior
// margins left around the grid frame carry the markers' ticks and labels.
#include "editor/edit_window.h"

#include <string_view>

#include "console/attributes.h"
#include "console/frames.h"
#include "console/screen_cells.h"
#include "console/text_output.h"
#include "editor/marker_drawing.h"

namespace tessalum {

namespace {

constexpr std::string_view kTitle = " EDIT ";
constexpr int16_t kWindowAttribute = 0x30;
constexpr int16_t kBlankGridAttribute = 0x00;
constexpr int16_t kSingleLine = 1;
constexpr int16_t kDoubleLine = 2;

int16_t At(int16_t base, int step) { return static_cast<int16_t>(base + step); }

}  // namespace

void DrawEditWindow(Console& console, const SharedTables& tables, const GuideMarkers& markers) {
  const WindowRect& grid = tables.zoneTable[zone::kEditGrid];
  const int16_t centre = static_cast<int16_t>((grid.right - grid.left + 8) / 2 + grid.left);

  PaintAttributes(console, At(grid.top, -2), At(grid.left, -1), At(grid.bottom, 6), At(grid.right, 11),
                  MakeAttribute(7, 8));
  BlankRect(console, At(grid.top, -2), At(grid.left, -2), At(grid.bottom, 4), At(grid.right, 8),
            kWindowAttribute);
  DrawFrame(console, At(grid.top, -3), At(grid.left, -3), At(grid.bottom, 5), At(grid.right, 9), kDoubleLine,
            kWindowAttribute);
  DrawFrame(console, At(grid.top, -1), At(grid.left, -1), At(grid.bottom, 1), At(grid.right, 1), kSingleLine,
            KeepAttribute);
  BlankRect(console, grid.top, grid.left, grid.bottom, grid.right, kBlankGridAttribute);

  MoveCursor(console, At(grid.top, -3), At(centre, -static_cast<int>(kTitle.size()) / 2));
  SetColours(console, 15, 3);
  PrintText(console, kTitle);

  DrawRowMarker(console, tables, markers, 'A', markers.a);
  DrawRowMarker(console, tables, markers, 'B', markers.b);
  DrawRowMarker(console, tables, markers, 'Z', markers.z);
  DrawRowMarker(console, tables, markers, 'D', markers.d);
  DrawColumnMarker(console, tables, markers, 'L', markers.l);
  DrawColumnMarker(console, tables, markers, 'R', markers.r);
}

}  // namespace tessalum
