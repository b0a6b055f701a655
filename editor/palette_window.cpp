// Drawing the " ASCII " window around hot zone 1: shadow first, then the frame, the title and the
// palette cells, so the frame and cells cover all of the shadow but its bottom rows and right columns.
#include "editor/palette_window.h"

#include <string>

#include "console/attributes.h"
#include "console/frames.h"
#include "console/text_output.h"

namespace tessalum {

namespace {

constexpr std::string_view kTitle = " ASCII ";
constexpr int16_t kWindowAttribute = 0x30;
constexpr int16_t kDoubleLine = 2;

int16_t At(int16_t base, int step) { return static_cast<int16_t>(base + step); }

}  // namespace

void DrawPaletteWindow(Console& console, const SharedTables& tables) {
  const WindowRect& zone = tables.zoneTable[zone::kPalette];
  const int16_t centre = static_cast<int16_t>((zone.right - zone.left) / 2 + zone.left);

  PaintAttributes(console, zone.top, At(zone.left, 1), At(zone.bottom, 2), At(zone.right, 3),
                  MakeAttribute(7, 8));
  DrawFrame(console, At(zone.top, -1), At(zone.left, -1), At(zone.bottom, 1), At(zone.right, 1), kDoubleLine,
            kWindowAttribute);

  MoveCursor(console, At(zone.top, -1), At(centre, -static_cast<int>(kTitle.size()) / 2));
  SetColours(console, 15, 3);
  PrintText(console, kTitle);

  ShowCursor(console, false);
  SetColours(console, 0, 3);
  for (int r = 0; r < kPaletteRows; ++r) {
    for (int k = 0; k < kPaletteColumns; ++k) {
      MoveCursor(console, At(zone.top, r), At(zone.left, k));
      const auto code = tables.palette[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)];
      PrintText(console, std::string(1, static_cast<char>(code & 0xFF)));
    }
  }
}

}  // namespace tessalum
