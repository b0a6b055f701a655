// The argument reader: both option forms, flags, operands after "--", and the first problem kept.
#include "cli/option_reader.h"

#include <gtest/gtest.h>

namespace tessalum::test {
namespace {

// Drives OptionReader through two small parsers shaped like a command's own loop: Next moves to
// the next item, a chain of questions finds out what it is, and Unknown takes what no question
// matched. Parse covers long options and ParseShort covers bundled letters. Both return what was
// read together with Problem, asked once the loop has ended, so the tests can compare plain
// values.
struct Parsed {
  // The default differs from the 0 and 3 the tests pass, so a value that was not read shows up.
  int spacing = 1;
  bool force = false;
  std::vector<std::string> operands;
  std::string problem;
};

Parsed Parse(std::vector<std::string> args) {
  Parsed parsed;
  OptionReader reader(args);
  while (reader.Next()) {
    std::string operand;
    if (reader.Number("--spacing", 0, 40, parsed.spacing) || reader.Flag("--force")) {
      // Asks again to learn which half of the condition matched; this relies on Flag giving the
      // same answer twice for one argument.
      if (reader.Flag("--force")) parsed.force = true;
    } else if (reader.Operand(operand)) {
      parsed.operands.push_back(operand);
    } else {
      reader.Unknown();
    }
  }
  parsed.problem = reader.Problem();
  return parsed;
}

TEST(OptionReaderTest, FormsOperandsAndProblems) {
  // A value may follow as the next argument, operands may stand between options, and a lone "-" is
  // an operand.
  const Parsed both = Parse({"a", "--spacing", "3", "b", "--force", "-"});
  EXPECT_EQ(both.spacing, 3);
  EXPECT_TRUE(both.force);
  EXPECT_EQ(both.operands, (std::vector<std::string>{"a", "b", "-"}));
  EXPECT_EQ(Parse({"--spacing=0"}).spacing, 0);
  EXPECT_EQ(Parse({"--", "--force", "-x"}).operands, (std::vector<std::string>{"--force", "-x"}));

  struct Case {
    std::vector<std::string> args;
    std::string problem;
  };
  // 41 is one past the upper bound, and "2x" must not pass as 2. An empty value after "=" counts
  // as given but not a number, unlike a missing one. "--spacingx" must not match by its beginning.
  // The last case has two unknown options and expects the first.
  const std::vector<Case> cases = {
      {{"--spacing"}, "option '--spacing' needs a value"},
      {{"--spacing=41"}, "option '--spacing' needs a whole number from 0 to 40, not '41'"},
      {{"--spacing", "2x"}, "option '--spacing' needs a whole number from 0 to 40, not '2x'"},
      {{"--spacing="}, "option '--spacing' needs a whole number from 0 to 40, not ''"},
      {{"--spacingx"}, "unknown option '--spacingx'"},
      {{"-q", "--bogus"}, "unknown option '-q'"},
  };
  for (const Case& c : cases) EXPECT_EQ(Parse(c.args).problem, c.problem) << c.args.front();
}

// Short options as getopt reads them: several behind one dash, a value at once or next.
struct ShortParsed {
  std::string flags;  // the flags in the order read
  // Kept as text so that empty means the option was not read.
  std::string width;
  std::vector<std::string> operands;
  std::string problem;
};

ShortParsed ParseShort(std::vector<std::string> args) {
  ShortParsed parsed;
  OptionReader reader(args);
  // One pass handles one letter, not one argument: "-ck" takes two passes and adds "c", then "k".
  while (reader.Next()) {
    std::string value;
    int number = 0;
    if (reader.ShortFlag('c')) {
      parsed.flags += 'c';
    } else if (reader.ShortFlag('k')) {
      parsed.flags += 'k';
    } else if (reader.ShortNumber('w', 1, 500, number)) {
      parsed.width = std::to_string(number);
    } else if (reader.ShortValue('f', value)) {
      parsed.flags += "f=" + value + ";";
    } else if (reader.Flag("--force")) {
      parsed.flags += "force;";
    } else if (reader.Operand(value)) {
      parsed.operands.push_back(value);
    } else {
      reader.Unknown();
    }
  }
  parsed.problem = reader.Problem();
  return parsed;
}

TEST(OptionReaderTest, ShortOptionsShareADashAndTakeTheirValues) {
  // The flags string records the order across arguments: "-ck" gives "ck", "-f small" gives
  // "f=small;", "-kc" gives "kc" and "-fbig" gives "f=big;". The word "small" is used up as a
  // value, so only "text" remains an operand.
  const ShortParsed bundled = ParseShort({"-ck", "-w60", "-f", "small", "text", "-kc", "-fbig", "--force"});
  EXPECT_EQ(bundled.flags, "ckf=small;kcf=big;force;");
  EXPECT_EQ(bundled.width, "60");
  EXPECT_EQ(bundled.operands, (std::vector<std::string>{"text"}));
  EXPECT_EQ(ParseShort({"-cw", "30", "x"}).width, "30") << "a value after the letters, as the next argument";
  EXPECT_EQ(ParseShort({"--", "-ck"}).operands, (std::vector<std::string>{"-ck"}));
  EXPECT_EQ(ParseShort({"-cq"}).problem, "unknown option '-q'") << "the letter is named";
  EXPECT_EQ(ParseShort({"-w"}).problem, "option '-w' needs a value");
  EXPECT_EQ(ParseShort({"-w0"}).problem, "option '-w' needs a whole number from 1 to 500, not '0'");
}

}  // namespace
}  // namespace tessalum::test
