// A typed entry over a value of the FILE panel: the line editor on a blank field at the value's
// anchor, started afresh with letters upper-cased, black on white while editing and black on cyan
// afterwards. The key that ended the editing is not looked at: Enter, Esc and every other key
// accept what was typed. An entry ended by a character typed on the field's last cell throws away
// the keys typed ahead behind it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "common/shared_tables.h"
#include "console/console.h"

namespace tessalum {

inline constexpr uint8_t kEntryEditAttribute = 0x70;  // black on white
inline constexpr uint8_t kEntryExitAttribute = 0x30;  // black on cyan

// The typed text without its trailing blanks; empty when the field was left blank.
std::string TypeEntry(Console& console, CellPosition anchor, std::size_t width);

}  // namespace tessalum
