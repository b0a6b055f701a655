// The search prompt: a double-framed window over rows 6-10 with its shadow, " Enter Search Text: "
// and a single-framed field of 37 columns that offers the last search text again. The line editor
// runs on the field until Enter or Esc (exit codes 1 and 2 resume the editing); the screen under the
// prompt is given back afterwards.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "common/app_context.h"
#include "help/search_state.h"

namespace tessalum {

inline constexpr std::size_t kSearchFieldLength = 37;

// The field's text up to its last non-blank character (leading and inner blanks kept) when the
// user pressed Enter on a field that is not blank; nothing otherwise.
std::optional<std::string> PromptSearchText(AppContext& app, SearchState& search);

}  // namespace tessalum
