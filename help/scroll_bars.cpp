// The scroll-bar thumbs.
#include "help/scroll_bars.h"

#include <algorithm>
#include <string_view>

#include "console/direct_output.h"
#include "console/text_output.h"

namespace tessalum {

namespace {

constexpr std::string_view kThumb = "\x04";
constexpr std::string_view kShade = "\xB1";

// Scroll-bar cells lie within the window, so their 32-bit places fit the screen's 16-bit ones.
void PrintBarCell(AppContext& app, int32_t row, int32_t column, std::string_view glyph, int16_t attribute) {
  PrintAtPosition(app.console, static_cast<int16_t>(row), static_cast<int16_t>(column), glyph, attribute);
}

void RefreshHorizontal(AppContext& app, HelpView& view) {
  if (view.hOffset == view.drawnHOffset) return;
  if (view.maxLength > view.hOffset) {
    const int64_t p = (int64_t{view.width} - 2) * view.hOffset / view.maxLength;
    const int32_t first = view.geometry.left + 2;
    PrintBarCell(app, view.geometry.bottom, first + view.drawnHThumb, kShade, view.scrollAttr);
    PrintBarCell(app, view.geometry.bottom, first + static_cast<int32_t>(p), kThumb, view.scrollAttr);
    view.drawnHThumb = static_cast<int32_t>(p);
  }
  view.drawnHOffset = view.hOffset;
}

void RefreshVertical(AppContext& app, HelpView& view) {
  if (!view.fullyIndexed || view.nextLine <= view.rowCount || view.lastLine <= 0) return;
  // Kept on the bar's inner rows should the window ever stand past the known lines.
  const int32_t v = std::clamp((view.nextLine - view.rowCount) * (view.rowCount - 2) / view.lastLine, 0,
                               std::max(view.rowCount - 3, 0));
  if (v == view.drawnVThumb) return;
  const int32_t first = view.geometry.top + 2;
  PrintBarCell(app, first + view.drawnVThumb, view.geometry.right, kShade, view.scrollAttr);
  PrintBarCell(app, first + v, view.geometry.right, kThumb, view.scrollAttr);
  view.drawnVThumb = v;
}

}  // namespace

void RefreshScrollBars(AppContext& app, HelpView& view) {
  RefreshHorizontal(app, view);
  RefreshVertical(app, view);
}

}  // namespace tessalum
