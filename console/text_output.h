// Console text output through the video BIOS: text mode, clearing, the cursor, the colours of later
// output, text that advances the cursor (wrapping at the last column and scrolling the screen up at
// the bottom), and the bell. The colours live in Console::textAttribute.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "console/console.h"

namespace tessalum {

void SetTextMode(Console& console);
// Blanks the whole screen in the current colours; the cursor goes to row 1, column 1.
void ClearScreen(Console& console);
// 1-based; an omitted value keeps the current one. A position off the screen is ignored.
void MoveCursor(Console& console, std::optional<int16_t> row, std::optional<int16_t> column);
// Shows (true) or hides the blinking cursor.
void ShowCursor(Console& console, bool on);
// Foreground 0-31 (16-31 blink), background 0-7; an omitted colour keeps the current one; the
// border colour is set when given.
void SetColours(Console& console, std::optional<int16_t> foreground,
                std::optional<int16_t> background = std::nullopt,
                std::optional<int16_t> border = std::nullopt);
// Writes the text at the cursor in the current colours and moves the cursor past it; with a
// non-zero lineBreak the cursor then goes to column 1 of the next row. Control characters act as on
// a console: 7 sounds the bell, 8 steps back, 10 goes down a row, 13 returns to column 1.
void PrintText(Console& console, std::string_view text, int16_t lineBreak = 0);
int16_t CursorRow(Console& console);
int16_t CursorColumn(Console& console);
void Beep(Console& console);

}  // namespace tessalum
