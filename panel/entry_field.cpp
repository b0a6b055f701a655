// The line editor over a panel value, its exit key ignored.
#include "panel/entry_field.h"

#include <algorithm>

#include "console/keyboard.h"
#include "console/line_editor.h"

namespace tessalum {

namespace {

constexpr int16_t kFirstTypedCharacter = 32;  // exit codes from here on: a character typed on the last cell

}  // namespace

std::string TypeEntry(Console& console, CellPosition anchor, std::size_t width) {
  const LineEditRequest request{.upperCase = true,
                                .exitAttribute = kEntryExitAttribute,
                                .editAttribute = kEntryEditAttribute,
                                .row = anchor.row,
                                .column = anchor.column};
  const std::optional<LineEditResult> edited = EditLine(console, std::string(width, ' '), request);
  if (!edited) return {};
  // A name typed longer than the field ends the entry on its last cell; the rest of it is not meant
  // for the main loop (where its letters would move guide markers).
  if (edited->exitKey >= kFirstTypedCharacter) FlushKeyboard(console);
  std::string field = edited->text;
  field.resize(std::min(static_cast<std::size_t>(std::max<int16_t>(edited->length, 0)), field.size()));
  return field;
}

}  // namespace tessalum
