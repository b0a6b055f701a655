// What a refused start says on standard error once the terminal is handed back, below the refusal
// screen printed again: which requirement the terminal failed, the TERM the program saw (the
// terminfo entry it took the terminal's abilities from) and what to try.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/program_end.h"

namespace tessalum {

// term: the TERM of the environment; nullopt when it is not set.
std::string RequirementAdvice(UnmetRequirement unmet, std::optional<std::string_view> term);

}  // namespace tessalum
