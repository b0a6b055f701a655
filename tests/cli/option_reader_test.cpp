// The argument reader: both option forms, flags, operands after "--", and the first problem kept.
#include "cli/option_reader.h"

#include <gtest/gtest.h>

namespace tessalum::test {
namespace {

struct Parsed {
  int spacing = 1;
  bool force = false;
  std::vector<std::string> operands;
  std::string problem;
};

Parsed Parse(std::vector<std::string> args) {
  Parsed parsed;
  OptionReader reader(args);
  // Each pass offers one argument to the tries in turn: the known options, then an operand, and
  // what nobody takes is unknown. In the form "--spacing 3" Number takes the following argument
  // too, so "3" never becomes an operand.
  while (reader.Next()) {
    std::string operand;
    if (reader.Number("--spacing", 0, 40, parsed.spacing) || reader.Flag("--force")) {
      // The condition above does not tell which option matched, so the flag is asked again; Flag
      // must therefore give the same answer twice for one argument.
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
  // 41 is one past the upper limit. "--spacingx" must not pass as "--spacing", and of "-q" and
  // "--bogus" only the first is reported.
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

}  // namespace
}  // namespace tessalum::test
