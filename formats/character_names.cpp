// Naming characters in messages.
#include "formats/character_names.h"

#include <cstdio>

#include "platform/text/utf8.h"

namespace tessalum {

std::string CodePointName(char32_t character) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(character));
  return text;
}

std::string CodeLabel(long long code) {
  if (code > 32 && code < 127) return "'" + std::string(1, static_cast<char>(code)) + "' (code " + std::to_string(code) + ")";
  return "code " + std::to_string(code);
}

std::string CharacterLabel(char32_t character) {
  std::string label = "'";
  AppendUtf8(character, label);
  return label + "'";
}

std::string ShownCharacter(char32_t character) {
  if (character < 0x20 || (character >= 0x7F && character < 0xA0)) return CodePointName(character);
  std::string shown = CharacterLabel(character);
  if (character > 0x7F) shown += " (" + CodePointName(character) + ")";
  return shown;
}

}  // namespace tessalum
