// The viewer's message box.
#include "help/help_message.h"

#include <algorithm>

#include "console/direct_output.h"
#include "console/frames.h"
#include "console/keyboard.h"
#include "console/rect_save.h"
#include "console/text_output.h"

namespace tessalum {

namespace {
// Draws a framed box over the page, waits for a key and puts the page back. The box is sized from
// its lines first, because the strip to save must also cover the shadow, and the saving must come
// before any drawing.
constexpr uint8_t kMessageAttribute = 0x70;
constexpr uint8_t kShadowAttribute = 0x08;
constexpr int16_t kDoubleFrame = 2;
constexpr int16_t kTop = 4;
constexpr int16_t kCentre = 40;
}  // namespace

void ShowHelpMessage(AppContext& app, std::initializer_list<std::string_view> lines) {
  Console& console = app.console;
  std::size_t longest = 0;
  for (std::string_view line : lines) longest = std::max(longest, line.size());
  const auto width = static_cast<int16_t>(longest + 4);
  // A longest line of 34 gives width 38, so columns 21 to 58 with text from 23. Lines of up to 74
  // characters keep box and shadow within columns 1 to 80.
  const auto left = static_cast<int16_t>(kCentre - width / 2);
  const auto right = static_cast<int16_t>(left + width - 1);
  // Two lines give bottom row 7: text on rows 5 and 6, shadow on row 8.
  const auto bottom = static_cast<int16_t>(kTop + static_cast<int16_t>(lines.size()) + 1);
  // The strip saved: the box's rows and the shadow's row below, the whole width.
  const auto savedBottom = static_cast<int16_t>(bottom + 1);
  RectBuffer saved = NewRectBuffer(kTop, 1, savedBottom, 80);
  SavePageRect(console, kTop, 1, savedBottom, 80, saved);
  BlankRect(console, kTop, left, bottom, right, kMessageAttribute);
  DrawFrame(console, kTop, left, bottom, right, kDoubleFrame, kMessageAttribute);
  int16_t row = kTop + 1;
  for (std::string_view line : lines) {
    MoveCursor(console, row++, static_cast<int16_t>(left + 2));
    PrintAtCursor(console, line, kMessageAttribute);
  }
  // The shadow starts one row down and two columns in, so it looks cast to the lower right.
  PaintAttributes(console, kTop + 1, static_cast<int16_t>(right + 1), bottom, static_cast<int16_t>(right + 2),
                  kShadowAttribute);
  PaintAttributes(console, savedBottom, static_cast<int16_t>(left + 2), savedBottom, static_cast<int16_t>(right + 2),
                  kShadowAttribute);
  WaitKeyChar(console);
  RestorePageRect(console, kTop, 1, savedBottom, 80, saved);
}

}  // namespace tessalum
