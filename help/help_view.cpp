// The viewer's geometry, scroll-bar colours and the fresh state of an opening.
#include "help/help_view.h"

#include <algorithm>

#include "console/attributes.h"

namespace tessalum {

// Works out where the window stands and the state a view opens with. 20 rows of 76 columns give
// top 2, left 2, bottom 23 and right 79, the frame lying outside the text.
HelpGeometry HelpWindowGeometry(int16_t width, int16_t rows) {
  HelpGeometry g;
  g.top = static_cast<int16_t>((24 - rows) / 2);
  g.left = static_cast<int16_t>((80 - width) / 2);
  g.bottom = static_cast<int16_t>(g.top + rows + 1);
  g.right = static_cast<int16_t>(g.left + width + 1);
  return g;
}

uint8_t ScrollBarAttribute(int16_t attribute) {
  const Colours colours = SplitAttribute(attribute);
  return MakeAttribute(colours.background, static_cast<int16_t>(colours.foreground & 7));
}

HelpView::HelpView(int16_t widthIn, int16_t rowCountIn, int16_t attributeIn)
    : width(widthIn),
      rowCount(rowCountIn),
      attribute(attributeIn),
      scrollAttr(ScrollBarAttribute(attributeIn)),
      geometry(HelpWindowGeometry(widthIn, rowCountIn)),
      rows(static_cast<std::size_t>(std::max<int16_t>(rowCountIn, 0))),
      lineStart(static_cast<std::size_t>(kLineIndexEntries) + 1, 0),
      pieceBuffer(kLinePieceBytes, ' ') {}

// Near the start the difference can fall below 1: nextLine 5 with 20 rows gives 1, not -15.
int32_t HelpView::TopLine() const { return std::max<int32_t>(nextLine - rowCount, 1); }

}  // namespace tessalum
