// A command's option table: what it reads (each kind of option, operands in order, an unknown option
// as the problem), the help lines it prints (continuation lines at the column, headings as they
// are) and the synopsis it makes (options named one by one, the others as "[OPTION]...").
#include "cli/option_table.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tessalum::test {
namespace {

// Builds one option table for a made-up command and checks the three things made from it: the
// reading of arguments, the help text and the synopsis. Reading goes through ReadAll, where
// ReadOptions fills an Arguments by way of the table's member pointers and lambdas and returns the
// operands. The table is shared between tests, so the synopsis test changes a copy.
struct Arguments {
  bool force = false;
  int width = 80;
  std::optional<int> fixed;
  bool fixedWidth = false;
  std::vector<std::string> names;
};

// The synopsis test reaches into this list by index: 0 is --force, 1 --width, 2 --fixed and 5
// --name, with the help option and the heading counted in between. Moving an entry means changing
// those indices too.
std::vector<Option<Arguments>> OptionList() {
  return {
      FlagOption("--force", &Arguments::force, "replace it"),
      NumberOption("--width", "--width N", 10, 1000, &Arguments::width,
                   "rows at most N wide\n"
                   "(10-1000)"),
      {"--fixed", "--fixed[=N]", "one width for all", OptionTakes::kNothingOrNumber, 1, 100,
       [](Arguments& arguments, const TakenValue& value, OptionReader&) {
         // Set whether or not a number came along, so "--fixed" alone can be told from no option
         // at all; the number stays nullopt then.
         arguments.fixedWidth = true;
         if (value.given) arguments.fixed = value.number;
       }},
      HelpOption<Arguments>("show this help and exit"),
      Heading<Arguments>("\nNames:"),
      {"--name", "--name TEXT", "a name (more than once)", OptionTakes::kText, 0, 0,
       [](Arguments& arguments, const TakenValue& value, OptionReader& reader) {
         // An action can report a problem of its own through the reader, for what the table's
         // kinds and ranges do not express.
         if (value.text.empty()) reader.Refuse("option '--name' needs a name");
         arguments.names.push_back(value.text);
       }},
  };
}

const OptionTable<Arguments>& Table() {
  // 16 is the column where help text starts: two spaces, "--force" and seven more spaces make 16.
  static const OptionTable<Arguments> table{16, OptionList()};
  return table;
}

struct Read {
  Arguments arguments;
  std::vector<std::string> operands;
  std::string problem;
};

Read ReadAll(const std::vector<std::string>& args) {
  Read read;
  OptionReader reader(args);
  read.operands = ReadOptions(reader, Table(), read.arguments);
  read.problem = reader.Problem();
  return read;
}

TEST(OptionTableTest, ReadsEveryKindOfOptionAndTheOperandsInOrder) {
  // "b" after "--fixed" stays an operand, since an optional number is taken only with "=". The
  // second "--force" comes after "--" and is an operand as well.
  const Read read = ReadAll({"a", "--force", "--width=12", "--fixed", "b", "--name", "x", "--name=y", "--", "--force"});
  EXPECT_EQ(read.problem, "");
  EXPECT_TRUE(read.arguments.force);
  EXPECT_EQ(read.arguments.width, 12);
  EXPECT_TRUE(read.arguments.fixedWidth);
  EXPECT_EQ(read.arguments.fixed, std::nullopt) << "--fixed alone takes no number";
  EXPECT_EQ(read.arguments.names, (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(read.operands, (std::vector<std::string>{"a", "b", "--force"}));
  EXPECT_EQ(ReadAll({"--fixed=7"}).arguments.fixed, 7);
}

TEST(OptionTableTest, TheFirstProblemStopsTheReading) {
  // The first and third cases hold the same two mistakes in opposite order, and whichever comes
  // first is reported. "--name=" reaches the option's action with empty text and gets its message,
  // while a bare "--name" fails before the action runs.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--width", "9", "--bogus"}, "option '--width' needs a whole number from 10 to 1000, not '9'"},
      {{"--fixed=0"}, "option '--fixed' needs a whole number from 1 to 100, not '0'"},
      {{"--bogus", "--width", "9"}, "unknown option '--bogus'"},
      {{"--name="}, "option '--name' needs a name"},
      {{"--name"}, "option '--name' needs a value"},
  };
  for (const auto& [args, problem] : cases) EXPECT_EQ(ReadAll(args).problem, problem) << args.front();
  EXPECT_EQ(ReadAll({"--name"}).arguments.names.size(), 0u) << "a missing value is not taken";
}

TEST(OptionTableTest, PrintsEachOptionWithItsHelpFromTheColumn) {
  // The second line of the --width help is indented by 16 spaces to line up with the first. The
  // heading is printed without indentation, and its own leading newline makes the blank line.
  EXPECT_EQ(OptionHelp(Table()),
            "  --force       replace it\n"
            "  --width N     rows at most N wide\n"
            "                (10-1000)\n"
            "  --fixed[=N]   one width for all\n"
            "  -h, --help    show this help and exit\n"
            "\n"
            "Names:\n"
            "  --name TEXT   a name (more than once)\n");
}

TEST(OptionTableTest, TheSynopsisNamesTheOptionsItListsAndCountsTheOthers) {
  // A copy, because Table() hands out one static object that the other tests read too.
  OptionTable<Arguments> table = Table();
  table.synopsis = {"draw", "FONT [TEXT]..."};
  EXPECT_EQ(SynopsisLine(table), "Usage: tessalum draw [OPTION]... FONT [TEXT]...\n");
  table.options[0] = NamedInSynopsis(table.options[0]);
  // Differs from the "--width N" of the help, which shows that the synopsis uses its own wording;
  // the brackets are added around it.
  table.options[1].synopsis = "--width COLUMNS";
  table.synopsis.operandsFirst = true;
  EXPECT_EQ(SynopsisLine(table), "Usage: tessalum draw FONT [TEXT]... [--force] [--width COLUMNS] [OPTION]...\n");
  // With these two named, only the help option and the heading are left without a synopsis, and
  // neither calls for "[OPTION]...".
  table.options[2].synopsis = "--fixed[=N]";
  table.options[5].synopsis = "--name TEXT";
  table.synopsis.operandsFirst = false;
  EXPECT_EQ(SynopsisLine(table), "Usage: tessalum draw [--force] [--width COLUMNS] [--fixed[=N]] [--name TEXT] FONT [TEXT]...\n")
      << "no \"[OPTION]...\" when every option but --help is named";
}

}  // namespace
}  // namespace tessalum::test
