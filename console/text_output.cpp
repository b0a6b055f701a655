// Console text output over the video BIOS.
#include "console/text_output.h"

namespace tessalum {

void SetTextMode(Console&) {}
void ClearScreen(Console&) {}
void MoveCursor(Console&, std::optional<int16_t>, std::optional<int16_t>) {}
void ShowCursor(Console&, int16_t) {}
void SetColours(Console&, std::optional<int16_t>, std::optional<int16_t>, std::optional<int16_t>) {}
void PrintText(Console&, std::string_view, int16_t) {}
int16_t CursorRow(Console&) { return 1; }
int16_t CursorColumn(Console&) { return 1; }
void Beep(Console&) {}

}  // namespace tessalum
