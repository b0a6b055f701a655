// Text written straight into screen memory at the cursor, without moving it: a run of characters
// that continues on the next row past the last column, and a window of slices of consecutive lines.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "console/console.h"

namespace tessalum {

// Writes the text into the cells of page 0 from the cursor on (the cursor position of the active
// page), in the attribute or under KeepAttribute in each cell's own colours.
void PrintAtCursor(Console& console, std::string_view text, int16_t attribute);
// Moves the cursor to (row, column), then PrintAtCursor.
void PrintAtPosition(Console& console, int16_t row, int16_t column, std::string_view text,
                     int16_t attribute);

// Writes lineCount (low 8 bits) rows from the cursor of page 0 down: row i shows characters
// start .. start + width - 1 (1-based) of lines[i], blanks where the line is shorter. Lines past the
// end of the span show as blank rows. start is 32-bit so that a window can show any column of a
// line longer than 32,767 characters.
void PrintTextWindow(Console& console, std::span<const std::string> lines, int16_t lineCount,
                     int32_t start, int16_t width, int16_t attribute);

}  // namespace tessalum
