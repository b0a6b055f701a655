// The line editor over screen memory. The field's characters live only in its screen cells while
// editing; the caller's text is read at a fresh start and for Alt-R, and written back at the exit.
#include "console/line_editor.h"

#include <algorithm>
#include <string_view>

#include "console/keyboard.h"
#include "console/mouse.h"
#include "console/screen_cells.h"
#include "console/screen_geometry.h"
#include "console/video_detection.h"

namespace tessalum {

namespace {

// Runs a key loop over a one-row field. EditLine either resumes the field kept in
// console.lineEditor or has BeginFresh record page, position and cursor shape, then sets the
// length and shows the text. Each pass places the cursor and reads one key, which edits the cells
// through Field, is ignored, or ends the loop with an exit code. On the way out the cursor column
// is remembered for a later resume, the cells are copied back to the text and repainted, and the
// caller's cursor shape returns.
constexpr uint8_t kBlank = ' ';
// Characters are checked one by one, not as a number: "1e-5" passes, and so does "--".
constexpr std::string_view kNumericCharacters = "0123456789+-.Ee";

uint8_t Upper(uint8_t c, bool upperCase) {
  return upperCase && c >= 'a' && c <= 'z' ? static_cast<uint8_t>(c - 'a' + 'A') : c;
}

// The field's cells, addressed by screen column.
class Field {
 public:
  // Holds a reference to the live state, so a Field built before BeginFresh still addresses the
  // new position afterwards.
  explicit Field(Console& console) : console_(console), state_(console.lineEditor) {}

  uint32_t Address(int16_t column) const {
    return state_.pageStart + CellOffset(state_.stride, state_.row, column);
  }
  ScreenCell Cell(int16_t column) const { return GetCell(console_, Address(column)); }
  void SetCell(int16_t column, ScreenCell cell) {
    PutCell(console_, Address(column), cell.character, cell.attribute);
  }
  void SetCharacter(int16_t column, uint8_t character) {
    PutChar(console_, Address(column), character);
  }
  void SetAttribute(int16_t column, uint8_t attribute) {
    SetCell(column, {GetChar(console_, Address(column)), attribute});
  }
  void PaintAttribute(uint8_t attribute) {
    for (int16_t c = state_.firstColumn; c <= state_.lastColumn; ++c) SetAttribute(c, attribute);
  }
  // The text in the given attribute, blanks past its end.
  void Show(std::string_view text, uint8_t attribute) {
    for (int16_t c = state_.firstColumn; c <= state_.lastColumn; ++c) {
      const auto i = static_cast<std::size_t>(c - state_.firstColumn);
      const uint8_t character = i < text.size() ? static_cast<uint8_t>(text[i]) : kBlank;
      // Upper-casing happens on screen, and the exit copies the screen, so the caller's text comes
      // back in capitals even where nothing was typed.
      SetCell(c, {Upper(character, state_.upperCase), attribute});
    }
  }
  // Column of the rightmost non-blank cell, or firstColumn - 1 when all are blank.
  int16_t LastNonBlank() const {
    // With columns 10 to 14 showing "AB" and three blanks this gives 11; an all-blank field gives
    // 9, which EditLine turns into length 0.
    int16_t c = state_.lastColumn;
    while (c >= state_.firstColumn && Cell(c).character == kBlank) --c;
    return c;
  }
  void DeleteAt(int16_t column) {
    // Goes left to right so that each cell is read before it is overwritten; the other direction
    // would spread the last cell over the field.
    for (int16_t c = column; c < state_.lastColumn; ++c) SetCell(c, Cell(static_cast<int16_t>(c + 1)));
    SetCharacter(state_.lastColumn, kBlank);
  }
  void OpenAt(int16_t column) {
    // Goes right to left for the same reason. The last cell's character drops out, and the cell at
    // column keeps its old content until the caller writes there.
    for (int16_t c = state_.lastColumn; c > column; --c) SetCell(c, Cell(static_cast<int16_t>(c - 1)));
  }

 private:
  Console& console_;
  LineEditorState& state_;
};

void SetEditingCursorShape(Console& console, bool insertMode) {
  const VideoKind kind = console.video.videoKind;
  const bool monochromeCard = kind == VideoKind::kMonochrome || kind == VideoKind::kHercules;
  if (insertMode) {
    console.pc.video.SetCursorShape(monochromeCard ? 6 : 3, monochromeCard ? 13 : 7);
  } else {
    console.pc.video.SetCursorShape(monochromeCard ? 12 : 6, monochromeCard ? 13 : 7);
  }
}

// The shape is the one saved by the latest fresh start; a resumed call does not read it again.
void RestoreCallerCursorShape(Console& console) {
  const LineEditorState& s = console.lineEditor;
  console.pc.video.SetCursorShape(s.callerCursorStart, s.callerCursorEnd);
}

// Steps 1-3 of a fresh start: the page, the caller's cursor shape and the field's position.
void BeginFresh(Console& console, const LineEditRequest& request) {
  EnsureVideo(console);
  LineEditorState& s = console.lineEditor;
  s.page = ActivePage(console);
  s.pageStart = PageStart(console, s.page);
  s.stride = ScreenStride(console);
  const CursorInfo cursor = console.pc.video.GetCursor(s.page);
  s.callerCursorStart = cursor.startLine;
  s.callerCursorEnd = cursor.endLine;
  s.insertMode = static_cast<int8_t>(cursor.endLine - cursor.startLine) >= 4;
  s.row = request.row;
  s.firstColumn = request.column;
  s.upperCase = request.upperCase;
  s.editAttribute = request.editAttribute;
}

// The cursor column editing starts from: a resume repaints the remembered field's attributes, a
// fresh start defines the field and shows the text. None for an empty text, which defines no field.
std::optional<int16_t> StartField(Console& console, Field& field, std::string_view text,
                                  const LineEditRequest& request) {
  LineEditorState& s = console.lineEditor;
  if (request.start != EditStart::kFresh && s.length != 0) {
    field.PaintAttribute(request.editAttribute);
    if (request.start == EditStart::kResumeAtCursor) return s.cursorColumn;
    return std::clamp(request.column, s.firstColumn, s.lastColumn);
  }
  BeginFresh(console, request);
  if (text.empty()) {
    // The new field has no cells: a later resume must not edit the old field's cells from the
    // new position, so it starts afresh instead.
    s.length = 0;
    RestoreCallerCursorShape(console);
    return std::nullopt;
  }
  // A field holds at most a screen row's 8-bit count of cells.
  s.length = static_cast<int16_t>(std::min<std::size_t>(text.size(), 255));
  s.lastColumn = static_cast<int16_t>(s.firstColumn + s.length - 1);
  field.Show(text, s.editAttribute);
  return s.firstColumn;
}

// One run of the editing loop over a started field: keys are read and acted on until one ends it.
class EditSession {
 public:
  EditSession(Console& console, Field& field, std::string_view text, bool numericOnly, int16_t cursor)
      : console_(console), state_(console.lineEditor), field_(field), text_(text), numericOnly_(numericOnly), cursor_(cursor) {}

  // Edits until a key ends editing; returns that key's exit code.
  int16_t Run() {
    for (;;) {
      SetEditingCursorShape(console_, state_.insertMode);
      console_.pc.video.SetCursorPosition(state_.page, static_cast<uint8_t>(state_.row - 1),
                                          static_cast<uint8_t>(cursor_ - 1));
      if (const std::optional<int16_t> exitKey = Act(console_.pc.ReadKey())) return *exitKey;
    }
  }
  int16_t Cursor() const { return cursor_; }

 private:
  static constexpr uint8_t kBackspace = 8;

  // The exit key when the key ends editing, else none.
  std::optional<int16_t> Act(BiosKey key) {
    if (key.character == kBackspace) return Backspace();
    if (key.character == 0) return ExtendedKey(key.scan);
    if (key.character < 32) return key.character;
    return Typed(key.character);
  }

  std::optional<int16_t> Backspace() {
    if (cursor_ == state_.firstColumn) return kBackspace;
    --cursor_;
    field_.DeleteAt(cursor_);
    return std::nullopt;
  }

  std::optional<int16_t> ExtendedKey(uint8_t scanCode) {
    const std::optional<int16_t> leave = static_cast<int16_t>(-scanCode);
    switch (scanCode) {
      case scan::kLeft:
        if (cursor_ == state_.firstColumn) return leave;
        --cursor_;
        break;
      case scan::kRight:
        if (cursor_ == state_.lastColumn) return leave;
        ++cursor_;
        break;
      case scan::kDelete: field_.DeleteAt(cursor_); break;
      case scan::kHome: cursor_ = state_.firstColumn; break;
      case scan::kEnd:
        cursor_ = std::min<int16_t>(static_cast<int16_t>(field_.LastNonBlank() + 1), state_.lastColumn);
        break;
      case scan::kAltC:
        field_.Show({}, state_.editAttribute);
        cursor_ = state_.firstColumn;
        break;
      case scan::kAltR: field_.Show(text_, state_.editAttribute); break;
      case scan::kInsert: state_.insertMode = !state_.insertMode; break;
      default: return leave;
    }
    return std::nullopt;
  }

  std::optional<int16_t> Typed(uint8_t typed) {
    if (numericOnly_ && kNumericCharacters.find(static_cast<char>(typed)) == std::string_view::npos)
      return std::nullopt;
    if (state_.insertMode) field_.OpenAt(cursor_);
    const uint8_t character = Upper(typed, state_.upperCase);
    field_.SetCharacter(cursor_, character);
    if (cursor_ == state_.lastColumn) return character;
    ++cursor_;
    return std::nullopt;
  }

  Console& console_;
  LineEditorState& state_;
  Field& field_;
  std::string_view text_;
  bool numericOnly_;
  int16_t cursor_;
};

// The exit: the field's characters and length handed back, the exit attribute, the caller's cursor
// shape.
LineEditResult Finish(Console& console, Field& field, std::string_view text, uint8_t exitAttribute,
                      int16_t exitKey) {
  const LineEditorState& s = console.lineEditor;
  LineEditResult result{std::string(text), static_cast<int16_t>(field.LastNonBlank() - s.firstColumn + 1),
                        exitKey};
  const std::size_t copied = std::min<std::size_t>(text.size(), static_cast<std::size_t>(s.length));
  for (std::size_t i = 0; i < copied; ++i)
    result.text[i] = static_cast<char>(field.Cell(static_cast<int16_t>(s.firstColumn + i)).character);
  field.PaintAttribute(exitAttribute);
  RestoreCallerCursorShape(console);
  ConsumeMouseReports(console);
  return result;
}

}  // namespace

EditStart StartAfterExit(int16_t exitKey) {
  constexpr int kCtrlA = 1, kCtrlB = 2;
  switch (exitKey & 0xFF) {
    case kCtrlA: return EditStart::kResumeAtCursor;
    case kCtrlB: return EditStart::kResumeAtColumn;
    default: return EditStart::kFresh;
  }
}

std::optional<LineEditResult> EditLine(Console& console, std::string_view text, const LineEditRequest& request) {
  Field field(console);
  const std::optional<int16_t> cursor = StartField(console, field, text, request);
  if (!cursor) return std::nullopt;
  LineEditorState& s = console.lineEditor;
  s.cursorRow = s.row;
  EditSession session(console, field, text, request.numericOnly, *cursor);
  const int16_t exitKey = session.Run();
  s.cursorColumn = session.Cursor();
  return Finish(console, field, text, request.exitAttribute, exitKey);
}

}  // namespace tessalum
