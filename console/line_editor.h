// The line editor: edits a one-row field of fixed length in place in screen memory and ends on any
// key it does not handle itself, handing that key back as the exit key. A later call may resume the
// same field at the remembered cursor or at a given column; a fresh start defines the field anew.
// The field lives in Console::lineEditor between calls.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console/console.h"

namespace tessalum {

// How a call begins: a fresh start (the text defines the field), or a resume of the field of the
// last fresh start with the cursor where editing ended or at the request's column.
enum class EditStart : uint8_t {
  kFresh,
  kResumeAtCursor,
  kResumeAtColumn,
};

// The start of a caller's next call after an exit key, for a caller that edits on until Enter or
// Esc: by the key's low 8 bits, Ctrl-A (1) resumes at the cursor, Ctrl-B (2) at the column, any
// other key starts afresh.
EditStart StartAfterExit(int16_t exitKey);

struct LineEditRequest {
  EditStart start = EditStart::kFresh;
  bool numericOnly = false;  // only 0-9, +, -, ., E and e are taken
  bool upperCase = false;    // a-z are shown and stored as A-Z
  uint8_t exitAttribute = 0;
  uint8_t editAttribute = 0;
  int16_t row = 0;     // the field's first cell, 1-based
  int16_t column = 0;  // with kResumeAtColumn, also the column the cursor resumes at
};

struct LineEditResult {
  std::string text;     // the field's characters as on screen, trailing blanks included
  int16_t length = 0;   // cells up to and including the last non-blank one
  int16_t exitKey = 0;  // the key that ended editing: a character code 1-255, or 0 - scan code
};

// Edits text (its length is the field length) and returns the field as it ended. A resumed call
// hands over the same text as its fresh start (Alt-R shows it again). An empty text defines no
// field, reads no key and changes no output; it gives no result, and a resume after it starts
// afresh.
std::optional<LineEditResult> EditLine(Console& console, std::string_view text, const LineEditRequest& request);

}  // namespace tessalum
