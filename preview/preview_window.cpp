// The preview window: its frame, the text field and the drawing area, the field's editing loop,
// and the screen given back on closing.
#include "preview/preview_window.h"

#include <algorithm>
#include <string_view>

#include "console/direct_output.h"
#include "console/frames.h"
#include "console/keyboard.h"
#include "console/line_editor.h"
#include "console/mouse.h"
#include "console/rect_save.h"
#include "formats/glyph_font.h"
#include "preview/preview_layout.h"

namespace tessalum {

namespace {

// The frame's corners; the shadow lies one row below and two columns right of it.
constexpr int16_t kTop = 2, kLeft = 2, kBottom = 23, kRight = 77;
constexpr int16_t kFieldRow = kTop + 1;
constexpr int16_t kFieldColumn = kLeft + 7;  // after " Text "
constexpr int16_t kDrawingTop = kTop + 3;    // below the field and its separator line
constexpr int16_t kDrawingLeft = kLeft + 1;
constexpr int16_t kDrawingBottom = kBottom - 1;
constexpr int16_t kDrawingRight = kRight - 1;
// 77 - 9 = 68 characters, columns 9 to 76, which leaves the frame's right side at column 77
// untouched.
constexpr std::size_t kFieldLength = kRight - kFieldColumn;

constexpr int16_t kDoubleFrame = 2;
constexpr uint8_t kWindowAttribute = 0x30;
constexpr uint8_t kTitleAttribute = 0x3F;
constexpr uint8_t kFieldAttribute = 0x70;
constexpr uint8_t kShadowAttribute = 0x07;
constexpr std::string_view kTitle = " Preview ";
constexpr std::string_view kLabel = " Text ";
constexpr std::string_view kHint = " Enter draws the text  Esc closes ";
constexpr char kSeparatorLeft = static_cast<char>(199);   // ╟
constexpr char kSeparatorRight = static_cast<char>(182);  // ╢
constexpr char kSeparator = static_cast<char>(196);       // ─

// The screen the window and its shadow cover, kept for closing.
struct CoveredScreen {
  static constexpr int16_t kShadowBottom = kBottom + 1, kShadowRight = kRight + 2;
  // Sized by the same corners that ShowPreview passes to SaveRect and RestoreRect; the three must
  // agree, or the cells come back in the wrong places.
  RectBuffer cells = NewRectBuffer(kTop, kLeft, kShadowBottom, kShadowRight);
};

void PrintCentred(Console& console, int16_t row, std::string_view text, uint8_t attribute) {
  // The frame is 76 columns wide, so the nine characters of the title start at 2 + (76 - 9) / 2 =
  // 35.
  const auto column = static_cast<int16_t>(kLeft + (kRight - kLeft + 1 - static_cast<int>(text.size())) / 2);
  PrintAtPosition(console, row, column, text, attribute);
}

void DrawWindow(Console& console) {
  // The shadow goes first, as the whole window's rectangle moved down and right; the window then
  // covers all of it but the bottom row and the two right columns.
  PaintAttributes(console, kTop + 1, kLeft + 2, kBottom + 1, kRight + 2, kShadowAttribute);
  BlankRect(console, kTop, kLeft, kBottom, kRight, kWindowAttribute);
  DrawFrame(console, kTop, kLeft, kBottom, kRight, kDoubleFrame, kWindowAttribute);
  PrintCentred(console, kTop, kTitle, kTitleAttribute);
  PrintCentred(console, kBottom, kHint, kWindowAttribute);
  PrintAtPosition(console, kFieldRow, kLeft + 1, kLabel, kWindowAttribute);
  // As wide as the frame, so its two ends replace the frame's sides with joints; it has to be
  // printed after DrawFrame.
  std::string separator(static_cast<std::size_t>(kRight - kLeft + 1), kSeparator);
  separator.front() = kSeparatorLeft;
  separator.back() = kSeparatorRight;
  PrintAtPosition(console, kFieldRow + 1, kLeft, separator, kWindowAttribute);
}

// The store as the preview shows it: the grid's drawing stored as the character it stands for.
FontStore WithGridDrawing(AppContext& app, const FontStore& store, std::optional<int> gridCharacter) {
  // Works on a copy, so the caller's store stays as it is; without a valid index the copy goes
  // back unchanged.
  FontStore shown = store;
  if (!gridCharacter || !FontStore::ValidIndex(*gridCharacter)) return shown;
  const WindowRect& grid = app.tables.zoneTable[zone::kEditGrid];
  // The drawing is read off the screen, so ShowPreview calls this before DrawWindow paints over
  // it.
  SaveRect(app.console, grid.top, grid.left, grid.bottom, grid.right, shown.Image(*gridCharacter));
  shown.Flag(*gridCharacter) = -1;
  return shown;
}

// Indexes count from 1 while kCharacterSet counts from 0, so index 1 takes its first character.
// The text stops at the field's 68 characters.
std::string StoredCharacters(const FontStore& store) {
  std::string text;
  for (int index = 1; index <= kCharacterCount && text.size() < kFieldLength; ++index)
    if (store.Stored(index)) text += kCharacterSet[static_cast<std::size_t>(index - 1)];
  return text;
}

// The block has exactly the drawing area's size, 18 rows by 74 columns, and LayOutPreview fills
// what no glyph reaches with blanks, so each drawing wipes the one before.
void DrawText(Console& console, const GlyphFont& font, std::string_view text) {
  const CellBlock block =
      LayOutPreview(font, text, kDrawingBottom - kDrawingTop + 1, kDrawingRight - kDrawingLeft + 1);
  RestoreRect(console, kDrawingTop, kDrawingLeft, kDrawingBottom, kDrawingRight, block.cells);
}

// Drops the padding that fills the field; a field of blanks alone gives an empty view. The result
// points into text, so it must be used or copied before that string changes.
std::string_view WithoutTrailingBlanks(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

// Edits the field until Esc or F2; every Enter draws what it holds.
void EditText(Console& console, const GlyphFont& font, std::string& field) {
  LineEditRequest request{.start = EditStart::kFresh,
                          .exitAttribute = kFieldAttribute,
                          .editAttribute = kFieldAttribute,
                          .row = kFieldRow,
                          .column = kFieldColumn};
  // A copy, because field takes each result while every call of EditLine is given the text the
  // field opened with.
  const std::string start = field;
  for (;;) {
    const std::optional<LineEditResult> edited = EditLine(console, start, request);
    if (!edited) return;
    field = edited->text;
    // Tested after field is updated, so closing keeps what was typed since the last Enter even
    // though it was never drawn.
    if (edited->exitKey == kEscKey || edited->exitKey == -scan::kF2) return;
    if (edited->exitKey == kEnterKey) DrawText(console, font, WithoutTrailingBlanks(field));
    // Reached after Enter and after any other exit key, which draws nothing; the next round goes
    // on at the cursor instead of starting afresh.
    request.start = EditStart::kResumeAtCursor;
  }
}

}  // namespace

void ShowPreview(AppContext& app, const FontStore& store, std::optional<int> gridCharacter, PreviewState& state) {
  Console& console = app.console;
  const FontStore shown = WithGridDrawing(app, store, gridCharacter);
  const GlyphFont font = CutLcfFont(shown);
  // Taken from shown rather than store, so the grid's character is among them.
  if (state.text.empty()) state.text = StoredCharacters(shown);
  std::string field = state.text.substr(0, kFieldLength);
  // Padded to the full 68 characters, so that printing it colours the whole field.
  field.resize(kFieldLength, ' ');

  // The pointer is hidden while the screen is saved and drawn over, and shown again only once the
  // window is complete.
  HideMouse(console);
  CoveredScreen covered;
  SaveRect(console, kTop, kLeft, CoveredScreen::kShadowBottom, CoveredScreen::kShadowRight, covered.cells);
  DrawWindow(console);
  PrintAtPosition(console, kFieldRow, kFieldColumn, field, kFieldAttribute);
  DrawText(console, font, WithoutTrailingBlanks(field));
  ShowMouse(console);

  EditText(console, font, field);
  // Trimmed, so a field left blank is kept as empty and the next opening offers the stored
  // characters again.
  state.text = std::string(WithoutTrailingBlanks(field));

  HideMouse(console);
  ConsumeMouseReports(console);
  RestoreRect(console, kTop, kLeft, CoveredScreen::kShadowBottom, CoveredScreen::kShadowRight, covered.cells);
  ShowMouse(console);
}

}  // namespace tessalum
