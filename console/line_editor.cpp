// The line editor over screen memory. The field's characters live only in its screen cells while
// editing; the caller's text is read at a fresh start and for Alt-R, and written back at the exit.
#include "console/line_editor.h"

#include <algorithm>
#include <string_view>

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
  const uint16_t kind = console.video.videoKind;
  const bool monochromeCard = kind == 1 || kind == 2;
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
void BeginFresh(Console& console, int16_t upperCase, int16_t editAttribute, int16_t row,
                int16_t column) {
  EnsureVideo(console);
  LineEditorState& s = console.lineEditor;
  s.page = ActivePage(console);
  s.pageStart = PageStart(console, s.page);
  s.stride = ScreenStride(console);
  const CursorInfo cursor = console.pc.video.GetCursor(s.page);
  s.callerCursorStart = cursor.startLine;
  s.callerCursorEnd = cursor.endLine;
  // The caller's cursor height picks the starting mode. The editor's own insert shapes, 3 to 7 and
  // 6 to 13, differ by 4 and 7 and count as insert; its overwrite shapes differ by 1 and do not.
  s.insertMode = static_cast<int8_t>(cursor.endLine - cursor.startLine) >= 4;
  s.row = row;
  s.firstColumn = column;
  s.upperCase = (upperCase & 0xFF) == 1;
  s.editAttribute = static_cast<uint8_t>(editAttribute & 0xFF);
}

}  // namespace

void EditLine(Console& console, std::string& text, int16_t& length, int16_t& mode, int16_t numericOnly,
              int16_t upperCase, int16_t exitAttribute, int16_t editAttribute, int16_t row,
              int16_t column) {
  LineEditorState& s = console.lineEditor;
  Field field(console);
  const int16_t requested = static_cast<int16_t>(mode & 0xFF);
  int16_t cursor = 0;
  // A length of 0 means no field is defined, so both resume modes then fall through to a fresh
  // start. A resume keeps the stored row, columns, upper-case setting and insert mode.
  if ((requested == edit_mode::kResumeAtCursor || requested == edit_mode::kResumeAtColumn) &&
      s.length != 0) {
    field.PaintAttribute(static_cast<uint8_t>(editAttribute & 0xFF));
    if (requested == edit_mode::kResumeAtCursor) {
      cursor = s.cursorColumn;
    } else {
      // Clamps into the field: column 30 in a field from 10 to 14 becomes 14.
      cursor = column < s.firstColumn ? s.firstColumn : std::min(column, s.lastColumn);
    }
  } else {
    BeginFresh(console, upperCase, editAttribute, row, column);
    if (text.empty()) {
      // The new field has no cells: a later resume must not edit the old field's cells from the
      // new position, so it starts afresh instead.
      s.length = 0;
      RestoreCallerCursorShape(console);
      return;
    }
    // A field holds at most a screen row's 8-bit count of cells.
    s.length = static_cast<int16_t>(std::min<std::size_t>(text.size(), 255));
    s.lastColumn = static_cast<int16_t>(s.firstColumn + s.length - 1);
    field.Show(text, s.editAttribute);
    cursor = s.firstColumn;
  }
  s.cursorRow = s.row;

  const bool numeric = (numericOnly & 0xFF) == 1;
  int16_t exitCode = 0;
  for (;;) {
    SetEditingCursorShape(console, s.insertMode);
    console.pc.video.SetCursorPosition(s.page, static_cast<uint8_t>(s.row - 1),
                                       static_cast<uint8_t>(cursor - 1));
    const BiosKey key = console.pc.ReadKey();
    // Must be tested before the control codes below 32, which would otherwise make every backspace
    // leave the field.
    if (key.character == 8) {
      if (cursor == s.firstColumn) {
        exitCode = 8;
        break;
      }
      --cursor;
      field.DeleteAt(cursor);
    } else if (key.character == 0) {
      bool leave = false;
      switch (key.scan) {
        case 75:  // Left
          if (cursor == s.firstColumn) {
            leave = true;
          } else {
            --cursor;
          }
          break;
        case 77:  // Right
          if (cursor == s.lastColumn) {
            leave = true;
          } else {
            ++cursor;
          }
          break;
        case 83: field.DeleteAt(cursor); break;  // Del
        case 71: cursor = s.firstColumn; break;  // Home
        case 79: {                               // End
          const int16_t last = field.LastNonBlank();
          // One past the last non-blank, but still inside: "AB" from column 10 gives 12, a full
          // field gives its last column, a blank one its first.
          cursor = std::min<int16_t>(static_cast<int16_t>(last + 1), s.lastColumn);
          break;
        }
        case 46:  // Alt-C
          field.Show({}, s.editAttribute);
          cursor = s.firstColumn;
          break;
        // The text still holds what this call was given, because it is written only after the
        // loop. The cursor stays where it is.
        case 19: field.Show(text, s.editAttribute); break;  // Alt-R
        case 82: s.insertMode = !s.insertMode; break;       // Ins
        default: leave = true; break;
      }
      if (leave) {
        exitCode = static_cast<int16_t>(-key.scan);
        break;
      }
    } else if (key.character < 32) {
      exitCode = key.character;
      break;
    } else {
      if (numeric && kNumericCharacters.find(static_cast<char>(key.character)) == std::string_view::npos)
        continue;
      // The cells must shift before the new character is stored, or the old one under the cursor
      // would be lost.
      if (s.insertMode) field.OpenAt(cursor);
      const uint8_t character = Upper(key.character, s.upperCase);
      field.SetCharacter(cursor, character);
      // Filling the last cell ends the edit with the stored character as exit code: x under
      // upper-casing returns 88.
      if (cursor == s.lastColumn) {
        exitCode = character;
        break;
      }
      ++cursor;
    }
  }

  s.cursorColumn = cursor;
  mode = exitCode;
  length = static_cast<int16_t>(field.LastNonBlank() - s.firstColumn + 1);
  // The text keeps its size. The smaller count guards a resume with a shorter string and leaves
  // characters past the field's 255-cell limit unchanged.
  const std::size_t copied = std::min<std::size_t>(text.size(), static_cast<std::size_t>(s.length));
  for (std::size_t i = 0; i < copied; ++i)
    text[i] = static_cast<char>(field.Cell(static_cast<int16_t>(s.firstColumn + i)).character);
  field.PaintAttribute(static_cast<uint8_t>(exitAttribute & 0xFF));
  RestoreCallerCursorShape(console);
  ConsumeMouseReports(console);
}

}  // namespace tessalum
