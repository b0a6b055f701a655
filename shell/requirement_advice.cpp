// The lines after a refusal: the requirement, the TERM seen, what to try.
#include "shell/requirement_advice.h"

namespace tessalum {

namespace {

// Builds the text printed after a refused start: a sentence on the failed requirement, the TERM
// line from TermSeen, then terminals to try. An unset TERM and an empty one get the same line,
// since neither names a terminal.
std::string TermSeen(std::optional<std::string_view> term) {
  if (!term || term->empty()) return "TERM seen: none (TERM is not set)\n";
  return "TERM seen: " + std::string(*term) + " (the terminfo entry that says what the terminal does)\n";
}

}  // namespace

std::string RequirementAdvice(UnmetRequirement unmet, std::optional<std::string_view> term) {
  switch (unmet) {
    case UnmetRequirement::kColours:
      return "tessalum: this terminal has no colours, and the editor needs them.\n" + TermSeen(term) +
             "Try a terminal with colours under its own TERM: xterm, rxvt, tmux and screen\n"
             "with TERM=xterm-256color or their own names, the Linux console with TERM=linux.\n";
    case UnmetRequirement::kMouse:
      return "tessalum: this terminal reports no mouse, and the editor needs one.\n" + TermSeen(term) +
             "Try a terminal that reports the mouse under its own TERM: xterm, rxvt, tmux and\n"
             "screen with TERM=xterm-256color or their own names.\n";
    case UnmetRequirement::kNone: break;
  }
  // Reached for kNone, which has no failure to explain, so the caller gets an empty string.
  return {};
}

}  // namespace tessalum
