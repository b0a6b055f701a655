// The [Load File] button: the font files ("*.LCF") of the FILE panel's path are listed in the
// " LCF FILES " window over the panel, two columns of five names, and the one chosen with the arrow
// keys and Enter replaces the whole store and becomes the panel's file name; the edit grid is then
// blanked. Esc closes the list and changes nothing. A folder without font files shows the
// "NO Font Files" notice and blanks the grid as well; a rejected file shows its notice and leaves
// the store, the grid and the file name as they were. The file name and the character strip are
// shown again at the end, the strip marking the loaded font's characters of the current page.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/app_context.h"
#include "font/font_store.h"

namespace tessalum {

inline constexpr uint8_t kListAttribute = 0x70;        // frame, interior and names: black on white
inline constexpr uint8_t kListChosenAttribute = 0x07;  // the chosen name: light grey on black
inline constexpr uint8_t kListTitleAttribute = 0x7E;   // yellow on white
inline constexpr uint8_t kListShadowAttribute = 0x08;  // dark grey on black
inline constexpr int16_t kListRows = 5;
inline constexpr int16_t kListColumns = 2;
inline constexpr int16_t kListGap = 1;

// The window's rectangle, placed from hot zone 3 (rows 15-21, columns 42-70 by default).
struct FontFileListWindow {
  int16_t top, left, bottom, right;
};
FontFileListWindow FontFileListWindowOf(const ZoneTable& zones);

// True when a font was loaded.
bool LoadFontFile(AppContext& app, FontStore& store);

// The read of a chosen file: the file of that name (trailing spaces not significant) in the panel's
// path replaces the store and becomes the file name, unless it is rejected (its notice shown, the
// store and the file name as they were). True when a font was loaded.
bool ReadChosenFontFile(AppContext& app, FontStore& store, std::string_view name);

// The end of every load: the file name at its anchor and the strip marking the store's characters
// of the current page.
void ShowFileNameAndStrip(AppContext& app, const FontStore& store);

}  // namespace tessalum
