// Drawing the help window and its text area.
#include "help/help_window.h"

#include <algorithm>

#include "console/direct_output.h"
#include "console/frames.h"
#include "console/screen_cells.h"
#include "console/text_output.h"

namespace tessalum {

namespace {

// Character codes of the PC's code page 437; those above 127 need the cast where char is signed.
constexpr char kTopLeft = static_cast<char>(201);
constexpr char kTopRight = static_cast<char>(187);
constexpr char kBottomLeft = static_cast<char>(200);
constexpr char kBottomRight = static_cast<char>(188);
constexpr char kHorizontal = static_cast<char>(205);
constexpr char kVertical = static_cast<char>(186);
constexpr char kArrowUp = 24;
constexpr char kArrowDown = 25;
constexpr char kArrowLeft = 27;
constexpr char kArrowRight = 26;
constexpr char kThumb = 4;
constexpr char kShade = static_cast<char>(177);

// Writes text over line from 1-based position on; what would fall outside the line is dropped.
void Overwrite(std::string& line, long position, std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Signed arithmetic lets a text begin left of the line: at position 0 its first character
    // falls at -1 and is dropped, its second lands at index 0.
    const long at = position - 1 + static_cast<long>(i);
    if (at >= 0 && at < static_cast<long>(line.size())) line[static_cast<std::size_t>(at)] = text[i];
  }
}

char VerticalBarCell(int32_t i, int32_t rows) {
  // The arrows are tested before the thumb, so a bar of two rows is just the two arrows and a bar
  // of one row only the upper one.
  if (i == 1) return kArrowUp;
  if (i == rows) return kArrowDown;
  if (i == 2) return kThumb;
  return kShade;
}

}  // namespace

std::string HelpTopBorder(std::string_view fileName, int16_t width) {
  // The two extra cells are the corners, so front and back exist even for width 0.
  std::string border(static_cast<std::size_t>(std::max<int16_t>(width, 0)) + 2, kHorizontal);
  border.front() = kTopLeft;
  border.back() = kTopRight;
  // For width 60 and a name of 8 characters this is 26: the leading blank goes to position 26 and
  // the name starts at 27.
  const long namePosition = (static_cast<long>(width) - static_cast<long>(fileName.size())) / 2;
  Overwrite(border, namePosition, " " + std::string(fileName) + " ");
  // Written after the name, so the hint stays whole at positions 3 to 13 when a long name reaches
  // that far left.
  Overwrite(border, 3, kSearchHint);
  return border;
}

void DrawHelpWindow(AppContext& app, const HelpView& view, std::string_view fileName) {
  const HelpGeometry& g = view.geometry;
  Console& console = app.console;
  // The shadow must come first: its rectangle overlaps the window, and blanking the window
  // afterwards leaves only the row below and the two columns to the right dark.
  PaintAttributes(console, static_cast<int16_t>(g.top + 1), static_cast<int16_t>(g.left + 1),
                  static_cast<int16_t>(g.bottom + 1), static_cast<int16_t>(g.right + 2), kHelpShadowAttribute);
  BlankRect(console, g.top, g.left, g.bottom, g.right, view.attribute);
  PrintAtPosition(app.console, g.top, g.left, HelpTopBorder(fileName, view.width), view.attribute);

  for (int32_t i = 1; i <= view.rowCount; ++i) {
    const auto row = static_cast<int16_t>(g.top + i);
    PrintAtPosition(app.console, row, g.left, std::string_view(&kVertical, 1), view.attribute);
    const char bar = VerticalBarCell(i, view.rowCount);
    PrintAtPosition(app.console, row, g.right, std::string_view(&bar, 1), view.scrollAttr);
  }

  std::string bottom;
  bottom += kBottomLeft;
  bottom += kArrowLeft;
  bottom += kThumb;
  // For width 60 there are 57 shade cells, which with two corners, two arrows and the thumb fill
  // the 62 columns of the frame.
  bottom.append(static_cast<std::size_t>(std::max(view.width - 3, 0)), kShade);
  bottom += kArrowRight;
  bottom += kBottomRight;
  PrintAtPosition(app.console, g.bottom, g.left, bottom, view.attribute);
  // The whole border was printed in the window attribute; repainting only the columns between the
  // corners gives the bar its colours and leaves the corners matching the frame.
  PaintAttributes(console, g.bottom, static_cast<int16_t>(g.left + 1), g.bottom,
                  static_cast<int16_t>(g.left + view.width), view.scrollAttr);
}

void ShowHelpText(AppContext& app, HelpView& view) {
  const HelpGeometry& g = view.geometry;
  // PrintTextWindow is given no position, so the cursor has to stand on the first text cell before
  // the call.
  MoveCursor(app.console, static_cast<int16_t>(g.top + 1), static_cast<int16_t>(g.left + 1));
  const int16_t attribute = view.keepAttributeOnce ? KeepAttribute : view.attribute;
  // Cleared as soon as it has been used, so the redraw after this one puts the window attribute
  // back over a painted match.
  view.keepAttributeOnce = false;
  PrintTextWindow(app.console, view.rows, view.rowCount, view.hOffset, view.width, attribute);
}

}  // namespace tessalum
