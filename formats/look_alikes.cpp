// The table of look-alikes.
#include "formats/look_alikes.h"

#include <array>

#include "platform/text/code_page_437.h"

namespace tessalum {

namespace {

// Maps characters that code page 437 lacks to ones it has, for listing as a whole or for looking
// up one at a time. The array's size must follow its rows: too small does not compile, too large
// leaves entries of character 0 at the end.
constexpr std::array<LookAlike, 36> kTable = {{
    {U'╭', U'┌'},
    {U'╮', U'┐'},
    {U'╯', U'┘'},
    {U'╰', U'└'},  // rounded corners
    {U'━', U'─'},
    {U'┃', U'│'},
    {U'┏', U'┌'},
    {U'┓', U'┐'},
    {U'┗', U'└'},
    {U'┛', U'┘'},  // heavy lines
    {U'┣', U'├'},
    {U'┫', U'┤'},
    {U'┳', U'┬'},
    {U'┻', U'┴'},
    {U'╋', U'┼'},
    {U'╴', U'─'},
    {U'╶', U'─'},
    {U'╸', U'─'},
    {U'╺', U'─'},  // half lines as whole ones
    {U'╵', U'│'},
    {U'╷', U'│'},
    {U'╹', U'│'},
    {U'╻', U'│'},
    {U'▪', U'■'},
    {U'´', U'\''},
    {U'‘', U'\''},
    {U'’', U'\''},
    {U'“', U'"'},
    {U'”', U'"'},  // accents and quotes
    {U'¯', U'-'},
    {U'–', U'-'},
    {U'—', U'-'},  // macron and dashes
    {U'╱', U'/'},
    {U'╲', U'\\'},
    {U'¦', U'|'},
    {U'×', U'x'},
}};

}  // namespace

// The table has static storage, so the span stays valid while the program runs.
std::span<const LookAlike> LookAlikes() { return kTable; }

std::optional<uint8_t> LookAlikeCode(char32_t character) {
  // The first matching row wins; U'×', for example, yields the code of 'x', 0x78.
  for (const LookAlike& entry : kTable)
    if (entry.character == character) return UnicodeToCp437(entry.shownAs);
  return std::nullopt;
}

}  // namespace tessalum
