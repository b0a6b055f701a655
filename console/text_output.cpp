// Console text output over the video BIOS, on the active page. Printing behaves like the PC's
// teletype: the cursor wraps from the last column to column 1 of the next row, and moving below the
// last row (by a character, a line feed or a line break) scrolls the whole screen up one row,
// blanking the new bottom row in the current colours.
#include "console/text_output.h"

#include "console/attributes.h"
#include "platform/pc/memory_map.h"

namespace tessalum {

namespace {

constexpr uint8_t kColourTextMode = 3;
constexpr uint8_t kCursorHiddenBit = 0x20;

uint8_t Columns(Console& console) { return console.pc.video.GetMode().columns; }
uint8_t Rows(Console& console) { return static_cast<uint8_t>(console.pc.memory.Peek(bda::kRows) + 1); }

struct Cursor {
  uint8_t page;
  int row;     // 0-based
  int column;  // 0-based
};

Cursor ReadCursor(Console& console) {
  const uint8_t page = console.pc.video.GetMode().page;
  const CursorInfo info = console.pc.video.GetCursor(page);
  return {page, info.row, info.column};
}

void ScrollScreenUp(Console& console) {
  console.pc.video.ScrollUp(1, console.textAttribute, 0, 0, static_cast<uint8_t>(Rows(console) - 1),
                            static_cast<uint8_t>(Columns(console) - 1));
}

// Moves down one row, scrolling the screen when the cursor is on the last row.
void NextRow(Console& console, Cursor& cursor) {
  if (cursor.row + 1 >= Rows(console))
    ScrollScreenUp(console);
  else
    ++cursor.row;
}

void WriteCursor(Console& console, const Cursor& cursor) {
  console.pc.video.SetCursorPosition(cursor.page, static_cast<uint8_t>(cursor.row),
                                     static_cast<uint8_t>(cursor.column));
}

void PutCharacter(Console& console, Cursor& cursor, uint8_t character) {
  switch (character) {
    case 7: console.pc.Bell(); return;
    case 8:
      if (cursor.column > 0) --cursor.column;
      return;
    case 10: NextRow(console, cursor); return;
    case 13: cursor.column = 0; return;
    default: break;
  }
  WriteCursor(console, cursor);
  console.pc.video.WriteCharAttr(cursor.page, character, console.textAttribute, 1);
  if (++cursor.column >= Columns(console)) {
    cursor.column = 0;
    NextRow(console, cursor);
  }
}

}  // namespace

void SetTextMode(Console& console) { console.pc.video.SetMode(kColourTextMode); }

void ClearScreen(Console& console) {
  console.pc.video.ScrollUp(0, console.textAttribute, 0, 0, static_cast<uint8_t>(Rows(console) - 1),
                            static_cast<uint8_t>(Columns(console) - 1));
  console.pc.video.SetCursorPosition(console.pc.video.GetMode().page, 0, 0);
}

void MoveCursor(Console& console, std::optional<int16_t> row, std::optional<int16_t> column) {
  Cursor cursor = ReadCursor(console);
  const int newRow = row ? *row - 1 : cursor.row;
  const int newColumn = column ? *column - 1 : cursor.column;
  if (newRow < 0 || newRow >= Rows(console) || newColumn < 0 || newColumn >= Columns(console)) return;
  cursor.row = newRow;
  cursor.column = newColumn;
  WriteCursor(console, cursor);
}

void ShowCursor(Console& console, bool on) {
  const CursorInfo info = console.pc.video.GetCursor(0);
  const uint8_t start = on ? static_cast<uint8_t>(info.startLine & ~kCursorHiddenBit)
                           : static_cast<uint8_t>(info.startLine | kCursorHiddenBit);
  console.pc.video.SetCursorShape(start, info.endLine);
}

void SetColours(Console& console, std::optional<int16_t> foreground, std::optional<int16_t> background,
                std::optional<int16_t> border) {
  const Colours current = SplitAttribute(console.textAttribute);
  console.textAttribute =
      MakeAttribute(foreground.value_or(current.foreground), background.value_or(current.background));
  if (border) console.pc.video.SetBorder(static_cast<uint8_t>(*border & 0xFF));
}

void PrintText(Console& console, std::string_view text, int16_t lineBreak) {
  Cursor cursor = ReadCursor(console);
  for (char character : text) PutCharacter(console, cursor, static_cast<uint8_t>(character));
  if (lineBreak != 0) {
    cursor.column = 0;
    NextRow(console, cursor);
  }
  WriteCursor(console, cursor);
}

int16_t CursorRow(Console& console) { return static_cast<int16_t>(ReadCursor(console).row + 1); }

int16_t CursorColumn(Console& console) { return static_cast<int16_t>(ReadCursor(console).column + 1); }

void Beep(Console& console) { console.pc.Bell(); }

}  // namespace tessalum
