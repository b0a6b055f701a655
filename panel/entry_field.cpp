// The line editor over a panel value, its exit key ignored.
#include "panel/entry_field.h"

#include <algorithm>

#include "console/keyboard.h"
#include "console/line_editor.h"

namespace tessalum {

namespace {

constexpr int16_t kAllCharacters = 0;
constexpr int16_t kUpperCase = 1;
constexpr int16_t kFirstTypedCharacter = 32;  // exit codes from here on: a character typed on the last cell

}  // namespace

std::string TypeEntry(Console& console, CellPosition anchor, std::size_t width) {
  std::string field(width, ' ');
  int16_t length = 0;
  int16_t mode = edit_mode::kFresh;
  EditLine(console, field, length, mode, kAllCharacters, kUpperCase, kEntryExitAttribute,
           kEntryEditAttribute, anchor.row, anchor.column);
  // A name typed longer than the field ends the entry on its last cell; the rest of it is not meant
  // for the main loop (where its letters would move guide markers).
  if (mode >= kFirstTypedCharacter) FlushKeyboard(console);
  field.resize(std::min(static_cast<std::size_t>(std::max<int16_t>(length, 0)), field.size()));
  return field;
}

}  // namespace tessalum
