// A command's options in one table that drives the reading of its arguments, the option lines of
// its --help and the synopsis on top of it, as the command table drives the commands: each
// option's name, what it takes (nothing, a text, or a whole number in a range), how the help shows
// it and its lines there, how the synopsis names it (or, unnamed, as one of its "[OPTION]..."),
// what taking it does to the command's arguments, and for some a one-letter form. An entry without
// a name is a heading in the help; "-h, --help" has its line like any option, but the reader takes
// it itself.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/option_reader.h"

namespace tessalum {

enum class OptionTakes {
  kNothing,          // a flag: --force
  kText,             // --name TEXT or --name=TEXT
  kNumber,           // a whole number from low to high
  kNothingOrText,    // --color alone, or --color=WHEN
  kNothingOrNumber,  // --fixed alone, or --fixed=N
  kHelp,             // -h, --help (the reader's own), or a heading
};

// What an option was given.
struct TakenValue {
  std::string text;
  int number = 0;
  bool given = false;  // a value came with the option (kText, kNumber, and "=" after the other two)
};

template <typename Arguments>
struct Option {
  std::string_view name;   // "--font"; empty for a heading
  std::string_view shown;  // as the help shows it ("--font N"), or the heading's text; empty: the
                           // option shares the help line of the one before
  std::string_view help;   // its lines in the help, '\n' between them
  OptionTakes takes = OptionTakes::kNothing;
  int low = 0;
  int high = 0;
  // What taking the option does; it may refuse the value with the reader.
  std::function<void(Arguments&, const TakenValue&, OptionReader&)> take;
  // As the synopsis names it ("--flf OUT.flf"); empty: it is one of the synopsis's "[OPTION]...".
  std::string_view synopsis = {};
  char letter = 0;  // its one-letter form ("-f"), taken as getopt takes it; 0 for none
};

// What the synopsis says besides the options: the command and its operands, and whether the
// operands stand before the options named one by one.
struct Synopsis {
  std::string_view command;   // "render"
  std::string_view operands;  // "FONT [TEXT]..."
  bool operandsFirst = false;
};

// A command's options in the order the help lists them, their help text starting at column, and
// its synopsis.
template <typename Arguments>
struct OptionTable {
  int column = 0;
  std::vector<Option<Arguments>> options;
  Synopsis synopsis = {};
};

// One line of the help's option list: an option shown with its help, or a heading.
struct OptionHelpEntry {
  std::string_view shown;
  std::string_view help;
  bool heading = false;
};

// The option list of a help: each option two columns in, its help lines from column.
std::string OptionHelpLines(int column, std::span<const OptionHelpEntry> entries);

// Takes the reader's current argument when it is an option of the table; false otherwise.
template <typename Arguments>
bool TakeOption(OptionReader& reader, const OptionTable<Arguments>& table, Arguments& arguments) {
  for (const Option<Arguments>& option : table.options) {
    TakenValue value;
    const std::string_view name = option.name;
    bool taken = false;
    const char letter = option.letter;
    switch (option.takes) {
      case OptionTakes::kNothing: taken = reader.Flag(name) || (letter != 0 && reader.ShortFlag(letter)); break;
      case OptionTakes::kText:
        taken = value.given = reader.Value(name, value.text) || (letter != 0 && reader.ShortValue(letter, value.text));
        break;
      case OptionTakes::kNumber:
        taken = value.given = reader.Number(name, option.low, option.high, value.number) ||
                              (letter != 0 && reader.ShortNumber(letter, option.low, option.high, value.number));
        break;
      case OptionTakes::kNothingOrText: taken = reader.Flag(name) || (value.given = reader.Value(name, value.text)); break;
      case OptionTakes::kNothingOrNumber:
        taken = reader.Flag(name) || (value.given = reader.Number(name, option.low, option.high, value.number));
        break;
      case OptionTakes::kHelp: break;
    }
    if (!taken) continue;
    if (!reader.Failed()) option.take(arguments, value, reader);
    return true;
  }
  return false;
}

// Reads every argument: the table's options into arguments, the others as operands, in order; an
// unknown option is the reader's problem.
template <typename Arguments>
std::vector<std::string> ReadOptions(OptionReader& reader, const OptionTable<Arguments>& table, Arguments& arguments) {
  std::vector<std::string> operands;
  std::string operand;
  while (reader.Next()) {
    if (TakeOption(reader, table, arguments)) continue;
    if (reader.Operand(operand)) operands.push_back(operand);
    else
      reader.Unknown();
  }
  return operands;
}

// The table's option list in the help.
template <typename Arguments>
std::string OptionHelp(const OptionTable<Arguments>& table) {
  std::vector<OptionHelpEntry> entries;
  for (const Option<Arguments>& option : table.options)
    if (!option.shown.empty()) entries.push_back({option.shown, option.help, option.name.empty()});
  return OptionHelpLines(table.column, entries);
}

// The help's first line: "Usage: tessalum render [OPTION]... FONT [TEXT]...", each option the
// table names one by one in brackets, "[OPTION]..." for the others (--help aside).
template <typename Arguments>
std::string SynopsisLine(const OptionTable<Arguments>& table) {
  std::string options;
  bool others = false;
  for (const Option<Arguments>& option : table.options) {
    if (!option.synopsis.empty()) options += " [" + std::string(option.synopsis) + "]";
    else
      others = others || option.takes != OptionTakes::kHelp;
  }
  if (others) options += " [OPTION]...";
  const Synopsis& synopsis = table.synopsis;
  const std::string operands = " " + std::string(synopsis.operands);
  return "Usage: tessalum " + std::string(synopsis.command) + (synopsis.operandsFirst ? operands + options : options + operands) +
         "\n";
}

// A command's help: the synopsis, its opening text, the option list, its closing text.
template <typename Arguments>
std::string UsageText(std::string_view opening, const OptionTable<Arguments>& table, std::string_view closing) {
  return SynopsisLine(table) + std::string(opening) + OptionHelp(table) + std::string(closing);
}

// The entries most commands have.

// option, named one by one in the synopsis as it is shown in the help.
template <typename Arguments>
Option<Arguments> NamedInSynopsis(Option<Arguments> option) {
  option.synopsis = option.shown;
  return option;
}

template <typename Arguments>
Option<Arguments> FlagOption(std::string_view name, bool Arguments::*flag, std::string_view help) {
  return {name, name, help, OptionTakes::kNothing, 0, 0,
          [flag](Arguments& arguments, const TakenValue&, OptionReader&) { arguments.*flag = true; }};
}

// An option with a one-letter form beside its name.
template <typename Arguments>
Option<Arguments> WithLetter(char letter, Option<Arguments> option) {
  option.letter = letter;
  return option;
}

template <typename Arguments, typename Number>
Option<Arguments> NumberOption(std::string_view name, std::string_view shown, int low, int high, Number Arguments::*number,
                               std::string_view help) {
  return {name, shown, help, OptionTakes::kNumber, low, high,
          [number](Arguments& arguments, const TakenValue& value, OptionReader&) { arguments.*number = value.number; }};
}

template <typename Arguments>
Option<Arguments> HelpOption(std::string_view help) {
  return {"--help", "-h, --help", help, OptionTakes::kHelp, 0, 0, {}};
}

// A heading line in the help (its text may start with a blank line).
template <typename Arguments>
Option<Arguments> Heading(std::string_view text) {
  return {{}, text, {}, OptionTakes::kHelp, 0, 0, {}};
}

}  // namespace tessalum
