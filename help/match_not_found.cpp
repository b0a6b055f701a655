// The not-found message.
#include "help/match_not_found.h"

#include "console/direct_output.h"
#include "console/frames.h"
#include "console/keyboard.h"
#include "console/rect_save.h"
#include "console/text_output.h"

namespace tessalum {

namespace {
// Saves a strip of the screen, draws the message over it, waits for a key and puts the strip back.
// What is drawn, shadow included, has to stay within the saved rows.
constexpr uint8_t kMessageAttribute = 0x70;
constexpr uint8_t kShadowAttribute = 0x08;
constexpr int16_t kDoubleFrame = 2;
// The saved strip: rows 4 to 7, the whole width.
constexpr int16_t kSavedTop = 4, kSavedLeft = 1, kSavedBottom = 7, kSavedRight = 80;
}  // namespace

void ShowMatchNotFound(AppContext& app) {
  Console& console = app.console;
  RectBuffer saved = NewRectBuffer(kSavedTop, kSavedLeft, kSavedBottom, kSavedRight);
  SavePageRect(console, kSavedTop, kSavedLeft, kSavedBottom, kSavedRight, saved);
  BlankRect(console, 4, 30, 6, 49, kMessageAttribute);
  DrawFrame(console, 4, 30, 6, 49, kDoubleFrame, kMessageAttribute);
  // The 16-character text fills columns 32 to 47, leaving one blank inside each side of the frame.
  MoveCursor(console, 5, 32);
  PrintAtCursor(console, kMatchNotFound, kMessageAttribute);
  // The shadow lies two columns right and one row down from the box.
  PaintAttributes(console, 5, 50, 6, 51, kShadowAttribute);
  PaintAttributes(console, 7, 32, 7, 51, kShadowAttribute);
  WaitKeyChar(console);
  RestorePageRect(console, kSavedTop, kSavedLeft, kSavedBottom, kSavedRight, saved);
}

}  // namespace tessalum
