// The line editor: edits a one-row field of fixed length in place in screen memory and ends on any
// key it does not handle itself, handing that key back as the exit code. A later call may resume the
// same field at the remembered cursor (mode 1) or at a given column (mode 2); any other mode starts
// afresh. The field lives in Console::lineEditor between calls.
#pragma once

#include <cstdint>
#include <string>

#include "console/console.h"

namespace tessalum {

// EditMode values (low 8 bits); any other value is a fresh start.
namespace edit_mode {
inline constexpr int16_t kResumeAtCursor = 1;
inline constexpr int16_t kResumeAtColumn = 2;
inline constexpr int16_t kFresh = 0;
}  // namespace edit_mode

// text: the field's content (its length is the field length), on return the field as on screen.
// length: out, cells up to and including the last non-blank one.
// mode: in the EditMode, out the ExitCode (a character code 1-255, or 0 - scan code).
// numericOnly, upperCase: low 8 bits 1 turn them on. row, column: the field's first cell (with
// mode 2, the column the cursor resumes at). An empty text returns at once, changing no output; it
// defines no field, so a resume after it starts afresh.
void EditLine(Console& console, std::string& text, int16_t& length, int16_t& mode, int16_t numericOnly,
              int16_t upperCase, int16_t exitAttribute, int16_t editAttribute, int16_t row,
              int16_t column);

}  // namespace tessalum
