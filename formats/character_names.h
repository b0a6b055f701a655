// How the command-line tools name a character in their messages: its code point as "U+00C4", and
// the character quoted ("'A'"), with its code point beside it when it is not ASCII and alone when
// it is a control character that would not show.
#pragma once

#include <string>

namespace tessalum {

// "U+0041": at least four upper-case hex digits.
std::string CodePointName(char32_t character);

// "'A'" for a character of the font's set or any other printable one.
std::string CharacterLabel(char32_t character);

// A font file's code: "'!' (code 33)" for a printable ASCII one, "code 1488" for any other.
std::string CodeLabel(long long code);

// As CharacterLabel, "'Ä' (U+00C4)" for a character beyond ASCII, "U+0009" for a control character.
std::string ShownCharacter(char32_t character);

}  // namespace tessalum
