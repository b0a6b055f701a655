// Drawing the search prompt and running its field.
#include "help/search_prompt.h"

#include <algorithm>

#include "console/direct_output.h"
#include "console/frames.h"
#include "console/keyboard.h"
#include "console/line_editor.h"
#include "console/rect_save.h"
#include "console/text_output.h"

namespace tessalum {

namespace {

// Runs a modal prompt over a saved strip of the screen: save, draw, edit until Enter or Esc,
// restore. The search state supplies the text offered and the exit key that decides how editing
// starts, and takes back the new exit key. The last search text itself is left for the caller to
// change.
constexpr uint8_t kPromptAttribute = 0x70;
constexpr uint8_t kShadowAttribute = 0x08;
constexpr int16_t kSingleFrame = 1;
constexpr int16_t kDoubleFrame = 2;
constexpr int16_t kFieldRow = 8;
constexpr int16_t kFieldColumn = 32;

// The saved strip: rows 6 to 11, the whole width.
constexpr int16_t kSavedTop = 6, kSavedLeft = 1, kSavedBottom = 11, kSavedRight = 80;

// The blanking comes first because it would wipe the frames. The shadow starts one row below the
// window's top and two columns in from its left edge, so it looks offset.
void DrawPrompt(Console& console) {
  BlankRect(console, 6, 10, 10, 70, kPromptAttribute);
  DrawFrame(console, 6, 10, 10, 70, kDoubleFrame, kPromptAttribute);
  PaintAttributes(console, 7, 71, 10, 72, kShadowAttribute);
  PaintAttributes(console, 11, 12, 11, 72, kShadowAttribute);
  DrawFrame(console, 7, 31, 9, 69, kSingleFrame, kPromptAttribute);
  MoveCursor(console, 8, 11);
  PrintAtCursor(console, " Enter Search Text: ", kPromptAttribute);
}

// Overwrites as many blanks as it copies, so the field stays 37 characters long: a text of 4
// leaves 33 blanks behind it.
std::string OfferedField(const std::string& lastText) {
  std::string field(kSearchFieldLength, ' ');
  field.replace(0, std::min(lastText.size(), kSearchFieldLength), lastText, 0, kSearchFieldLength);
  return field;
}

}  // namespace

std::optional<std::string> PromptSearchText(AppContext& app, SearchState& search) {
  Console& console = app.console;
  RectBuffer saved = NewRectBuffer(kSavedTop, kSavedLeft, kSavedBottom, kSavedRight);
  SaveRect(console, kSavedTop, kSavedLeft, kSavedBottom, kSavedRight, saved);
  DrawPrompt(console);

  // Editing goes on until Enter or Esc; the first call resumes by the exit key of the last search.
  LineEditRequest request{.exitAttribute = kPromptAttribute,
                          .editAttribute = kPromptAttribute,
                          .row = kFieldRow,
                          .column = kFieldColumn};
  LineEditResult edited{OfferedField(search.lastText), 0, search.exitCode};
  do {
    // Worked out anew on each pass, so editing resumes according to the key that just ended it.
    request.start = StartAfterExit(edited.exitKey);
    edited = *EditLine(console, edited.text, request);
  } while (edited.exitKey != kEnterKey && edited.exitKey != kEscKey);
  // Kept after Esc too, so the next prompt starts from whichever key closed this one.
  search.exitCode = edited.exitKey;

  RestoreRect(console, kSavedTop, kSavedLeft, kSavedBottom, kSavedRight, saved);
  if (edited.exitKey == kEscKey || edited.length <= 0) return std::nullopt;
  // The edited length cuts off the blanks that pad the field.
  return edited.text.substr(0, static_cast<std::size_t>(edited.length));
}

}  // namespace tessalum
