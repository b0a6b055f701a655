// Printing the strip: the page once plain, then every character again in its marking.
#include "characters/character_strip.h"

#include "console/delay.h"
#include "console/direct_output.h"
#include "console/mouse.h"
#include "console/text_output.h"

namespace tessalum {

// Optionally advances the shared page number, then prints that page in two passes and pauses
// before the mouse returns. The new page stays in app.tables, so later redraws show it too.
void RedrawCharacterStrip(AppContext& app, const FontStore& store, StripPage which) {
  Console& console = app.console;
  if (which == StripPage::kNext) app.tables.characterPage = NextCharacterPage(app.tables.characterPage);
  const int16_t page = app.tables.characterPage;
  HideMouse(console);
  const CellPosition at = app.anchors.characterValue;
  const std::string_view characters = PageCharacters(page);
  MoveCursor(console, at.row, at.column);
  PrintAtCursor(console, characters, kStripAttribute);
  // Store indexes count from 1 across the pages: with 26 to a page, page 2 starts at 1 * 26 + 1 =
  // 27.
  const int firstIndex = (page - 1) * kCharactersPerPage + 1;
  for (int i = 0; i < kCharactersPerPage; ++i) {
    const uint8_t attribute = store.Stored(firstIndex + i) ? kStoredStripAttribute : kStripAttribute;
    MoveCursor(console, at.row, static_cast<int16_t>(at.column + i));
    PrintAtCursor(console, characters.substr(static_cast<std::size_t>(i), 1), attribute);
  }
  Delay(console, kStripDelay);
  ShowMouse(console);
}

}  // namespace tessalum
