// DOS names: which characters a DOS name may hold, when a name is a valid 8.3 name, the upper-case
// short form DOS makes of a name it is given (base cut to 8 characters, extension to 3), and the
// parts of the BASE~N.EXT alias that a name which is not a valid DOS name is shown under.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessalum {

// Letters a-z become A-Z; every other byte stays.
std::string DosUpper(std::string_view text);

// A Linux name DOS shows as hidden: one that starts with a dot.
inline bool IsDosHidden(std::string_view realName) { return !realName.empty() && realName.front() == '.'; }

// A character that may stand in a DOS name component (letters of either case).
bool IsDosNameChar(unsigned char c);

// A valid 8.3 name: a base of 1-8 name characters, optionally a dot and 1-3 more, and not the name
// of a device (CON, NUL, COM1 and the like). Letters may be of either case.
bool IsDosShortName(std::string_view name);

// The name DOS makes of a given component: upper case, base cut to 8 characters and extension to 3;
// nullopt when it cannot be a DOS name (no base, a second dot, a character DOS refuses, a device).
std::optional<std::string> DosShortFormOf(std::string_view given);

// The stem and extension of a name's alias: upper case, leading dots, spaces and inner dots dropped,
// characters DOS refuses replaced by "_"; the extension is what follows the last dot, cut to 3.
struct DosAliasParts {
  std::string stem;
  std::string extension;
};
DosAliasParts DosAliasPartsOf(std::string_view longName);

// STEM~N.EXT with the stem cut so that the base stays within 8 characters.
std::string DosAliasWithNumber(const DosAliasParts& parts, unsigned number);

}  // namespace tessalum
