// The command line: what starts the editor (nothing, one font operand, '--' before a dashed name),
// what runs a command, the program's and the commands' help, and every usage error of the program,
// of render and of info: exit code 2, the problem and a pointer to the help on standard error,
// nothing on standard output.
#include <algorithm>
#include <fstream>
#include <sstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_suggestion.h"
#include "platform/host/data_folder.h"
#include "tests/cli/lcf_tool_rig.h"
#include "tests/support/temp_folder.h"

namespace tessalum::test::lcftools {
namespace {

// Checks the command line through RunTool, whose result holds the captured out and err texts and
// an outcome with startEditor, fontPath and exitCode. Plain tests cover the ways into the editor,
// the suggestion for a mistyped command and the help. The usage errors are rows of UsageCase that
// feed one parameterised test, which rebuilds the whole expected message from the row. The last
// test runs no command: it reads the manual page from the source tree and looks there for the
// options that each command's usage text lists.
TEST(CommandLineTest, NoArgumentsStartTheEditor) {
  const CommandRun run = RunTool({});
  EXPECT_TRUE(run.outcome.startEditor);
  EXPECT_EQ(run.outcome.fontPath, "");
  EXPECT_EQ(run.out + run.err, "");
}

// A lone word is a font only when a file of that name is there, or after '--'; a name with an
// extension or a folder is a font, there or not.
TEST(CommandLineTest, AWordIsAFontOnlyWhenItIsThere) {
  const test::TempFolder folder;
  // The name is one letter short of 'render', so without a file behind it the lone word is
  // reported as a mistyped command. Of the three operands below only the first leads to this file;
  // the other two count as fonts for their extension or their folder.
  folder.Write("rendr", "x");
  for (const std::string& operand : {folder.Host("rendr"), std::string("rendr.lcf"), std::string("sub/rendr")}) {
    const CommandRun run = RunTool({operand});
    EXPECT_TRUE(run.outcome.startEditor) << operand;
    EXPECT_EQ(run.outcome.fontPath, operand);
  }
  // Without '--' the same two words are usage errors, the rows MistypedCommand and
  // WordNamingNothing further down.
  EXPECT_TRUE(RunTool({"--", "rendr"}).outcome.startEditor);
  EXPECT_TRUE(RunTool({"--", "list"}).outcome.startEditor);
}

TEST(CommandLineTest, ANearCommandIsWithinTwoLetters) {
  const std::string_view names[] = {"render", "info", "export", "import", "sheet", "help"};
  // The distances behind the rows: 'rendering' is three letters longer than 'render' and so out of
  // reach, while 'redner' and 'ifno' have two letters swapped and stay within two. The word
  // 'render' gives nothing because an exact name is not a near one. The empty word is at least
  // four letters away from each name, the shortest being 'info' and 'help'.
  const struct {
    std::string_view word;
    std::optional<std::string_view> near;
  } cases[] = {
      {"rendr", "render"},
      {"redner", "render"},
      {"rendering", std::nullopt},
      {"ifno", "info"},
      {"sheets", "sheet"},
      {"exprot", "export"},
      {"imprt", "import"},
      {"list", std::nullopt},
      {"render", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(NearestName(c.word, names), c.near) << c.word;
}

TEST(CommandLineTest, OneOperandStartsTheEditorWithThatFont) {
  CommandRun run = RunTool({"fonts/DOUBLE.LCF"});
  EXPECT_TRUE(run.outcome.startEditor);
  EXPECT_EQ(run.outcome.fontPath, "fonts/DOUBLE.LCF");
  run = RunTool({"--", "-odd.lcf"});
  EXPECT_TRUE(run.outcome.startEditor);
  EXPECT_EQ(run.outcome.fontPath, "-odd.lcf");
  // A font named like a command is reached after '--'.
  run = RunTool({"--", "info"});
  EXPECT_TRUE(run.outcome.startEditor);
  EXPECT_EQ(run.outcome.fontPath, "info");
  // At this point run holds the last of the three runs, so the silence is checked for the font
  // named 'info' alone.
  EXPECT_EQ(run.out + run.err, "");
}

TEST(CommandLineTest, HelpAndVersion) {
  // The vector type is spelled out because a range-for cannot deduce one from nested braces.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{{"--help"}, {"-h"}, {"help"}}) {
    const CommandRun run = RunTool(args);
    EXPECT_FALSE(run.outcome.startEditor);
    EXPECT_EQ(run.outcome.exitCode, kExitSuccess);
    // Just the first line is compared, so the rest of the help can change without touching this
    // test.
    EXPECT_TRUE(run.out.starts_with("Usage: tessalum [FONT.LCF]\n")) << run.out;
    EXPECT_EQ(run.err, "");
  }
  const CommandRun version = RunTool({"--version"});
  EXPECT_EQ(version.outcome.exitCode, kExitSuccess);
  // The expected folder is asked of the same function whether or not the program is installed, so
  // the test holds on a build machine too: found only decides whether the bracketed note is
  // expected.
  const DataFolder data = InstalledDataFolder();
  // TESSALUM_VERSION has to be a macro that expands to a string literal, since it is joined to its
  // neighbours by literal concatenation.
  EXPECT_EQ(version.out, "tessalum " TESSALUM_VERSION "\nData folder: " + data.path +
                             (data.found ? "" : " (not there: the program is not installed)") + "\n");
}

// Every command of the table answers --help and -h with its own text, wherever the request stands
// among the options, and an unknown option with a pointer to that text; help is an operand after
// '--' and a value after an option that takes one.
TEST(CommandLineTest, EveryCommandHasItsHelp) {
  std::vector<std::string_view> names;
  for (const Command& command : Commands()) names.push_back(command.name);
  // The comparison is exact and in order, so a command added to the table must be added here as
  // well. 'help' is answered by the program without being in the table. The parentheses around the
  // vector keep the macro from splitting it at its commas.
  ASSERT_EQ(names, (std::vector<std::string_view>{"render", "fonts", "info", "export", "import", "sheet"}));
  const auto fitsEightyColumns = [](std::string_view text) {
    for (std::size_t start = 0; start < text.size();) {
      // The min turns a missing final newline into the end of the text, so the last line is
      // measured too. Lengths are in bytes without the newline: a line of 80 passes and one of 81
      // fails.
      const std::size_t end = std::min(text.find('\n', start), text.size());
      if (end - start > 80) return false;
      start = end + 1;
    }
    return true;
  };
  EXPECT_TRUE(fitsEightyColumns(RunTool({"--help"}).out));
  for (const Command& command : Commands()) {
    const std::string name(command.name);
    SCOPED_TRACE(name);
    EXPECT_TRUE(command.usage().starts_with("Usage: tessalum " + name + " ")) << command.usage();
    EXPECT_TRUE(fitsEightyColumns(command.usage())) << command.usage();
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {name, "--help"}, {name, "-h"}, {name, "F.LCF", "--help"}, {name, "--help", "--bogus"}}) {
      const CommandRun run = RunTool(args);
      EXPECT_EQ(run.outcome.exitCode, kExitSuccess);
      EXPECT_EQ(run.out, command.usage());
      EXPECT_EQ(run.err, "");
    }
    // Here the unknown option stands before --help and wins, while in the last argument list above
    // --help stands first and the help is shown: whichever comes first decides.
    const CommandRun bogus = RunTool({name, "--bogus", "--help"});
    EXPECT_EQ(bogus.outcome.exitCode, kExitUsage);
    EXPECT_EQ(bogus.out, "");
    EXPECT_EQ(bogus.err, "tessalum: unknown option '--bogus'\nTry 'tessalum " + name + " --help'.\n");
  }
  // The complaint about a missing font shows that '--help' was taken as an operand and looked up
  // as a file.
  EXPECT_TRUE(RunTool({"info", "--", "--help"}).err.starts_with("tessalum: --help: no such font here")) << "a font named so";
  // --spacing takes the next argument whatever it looks like, so '--help' is judged as a number
  // and refused instead of being answered.
  EXPECT_EQ(RunTool({"render", "--spacing", "--help", "F.LCF", "A"}).err,
            "tessalum: option '--spacing' needs a whole number from 0 to 100, not '--help'\nTry 'tessalum render --help'.\n");
}

// One row of the table. name becomes part of the GoogleTest name, so it must be unique and made of
// letters, digits or underscores. problem is the text between 'tessalum: ' and the line end,
// without either.
struct UsageCase {
  const char* name;
  std::vector<std::string> args;
  std::string problem;
  std::string command;  // the command whose help the message points to
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// UsageCase. Without it a parameter would be printed as raw bytes.
void PrintTo(const UsageCase& c, std::ostream* out) { *out << c.name; }

class UsageErrorTest : public ::testing::TestWithParam<UsageCase> {};

TEST_P(UsageErrorTest, ExitsWithTwoAndSaysWhy) {
  const CommandRun run = RunTool(GetParam().args);
  EXPECT_FALSE(run.outcome.startEditor);
  EXPECT_EQ(run.outcome.exitCode, kExitUsage);
  EXPECT_EQ(run.out, "");
  // An empty command gives 'tessalum --help' in the pointer, and 'render' gives 'tessalum render
  // --help'.
  const std::string help = GetParam().command.empty() ? "--help" : GetParam().command + " --help";
  EXPECT_EQ(run.err, "tessalum: " + GetParam().problem + "\nTry 'tessalum " + help + "'.\n");
}

// The start of the message shared by the five --spacing rows; each adds the refused value in
// quotes, for example '101', one above the limit. It is a std::string so that + can join it to a
// literal.
const std::string kSpacing = "option '--spacing' needs a whole number from 0 to 100, not ";

// A word with operands after it, such as 'paint', is reported as an unknown command; a lone 'list'
// could also be meant as a font, so its message speaks of both. The lambda at the end names each
// test after its row.
INSTANTIATE_TEST_SUITE_P(
    Errors, UsageErrorTest,
    ::testing::Values(
        UsageCase{"UnknownProgramOption", {"--frobnicate"}, "unknown option '--frobnicate'", ""},
        UsageCase{"UnknownCommand", {"paint", "FONT.LCF"}, "unknown command 'paint'", ""},
        UsageCase{"MistypedCommand", {"rendr"}, "unknown command 'rendr'; did you mean 'render'?", ""},
        UsageCase{"MistypedCommandWithOperands", {"rnder", "F.LCF", "A"}, "unknown command 'rnder'; did you mean 'render'?", ""},
        UsageCase{"MistypedHelp", {"hepl"}, "unknown command 'hepl'; did you mean 'help'?", ""},
        UsageCase{"WordNamingNothing", {"list"}, "'list' is neither a command nor a font file (a new font is named NAME.LCF)", ""},
        UsageCase{"NothingAfterDoubleDash", {"--"}, "no font file after '--'", ""},
        UsageCase{"RenderWithoutOperands", {"render"}, "missing text after 'standard'", "render"},  // the default font
        UsageCase{"RenderWithoutText", {"render", "F.LCF"}, "missing text after 'F.LCF'", "render"},
        UsageCase{"RenderUnknownOption", {"render", "--bold", "F.LCF", "A"}, "unknown option '--bold'", "render"},
        UsageCase{"RenderDashedText", {"render", "F.LCF", "-A"}, "unknown option '-A'", "render"},
        UsageCase{"SpacingNotANumber", {"render", "--spacing", "x", "F.LCF", "A"}, kSpacing + "'x'", "render"},
        UsageCase{"SpacingNegative", {"render", "--spacing=-1", "F.LCF", "A"}, kSpacing + "'-1'", "render"},
        UsageCase{"SpacingTooLarge", {"render", "--spacing", "101", "F.LCF", "A"}, kSpacing + "'101'", "render"},
        UsageCase{"SpacingWithTrailingJunk", {"render", "--spacing", "2x", "F.LCF", "A"}, kSpacing + "'2x'", "render"},
        UsageCase{"SpacingEmpty", {"render", "--spacing=", "F.LCF", "A"}, kSpacing + "''", "render"},
        UsageCase{"SpacingWithoutValue", {"render", "F.LCF", "A", "--spacing"}, "option '--spacing' needs a value", "render"},
        UsageCase{"SpaceTooLarge", {"render", "--space", "1000", "F.LCF", "A"}, "option '--space' needs a whole number from 0 to 100, not '1000'", "render"},
        UsageCase{"WidthZero", {"render", "--width", "0", "F.LCF", "A"}, "option '--width' needs a whole number from 1 to 1000000, not '0'", "render"},
        UsageCase{"ColourBogus", {"render", "--color=bogus", "F.LCF", "A"}, "option '--color' takes auto, always or never, not 'bogus'", "render"},
        UsageCase{"ColourEmpty", {"render", "--color=", "F.LCF", "A"}, "option '--color' takes auto, always or never, not ''", "render"},
        UsageCase{"ColourMisspelt", {"render", "--colour", "F.LCF", "A"}, "unknown option '--colour'", "render"},
        UsageCase{"InfoWithoutFont", {"info"}, "missing font file", "info"},
        UsageCase{"InfoWithTwoFonts", {"info", "A.LCF", "B.LCF"}, "one font file only, not 'B.LCF' too", "info"},
        UsageCase{"InfoUnknownOption", {"info", "--all", "A.LCF"}, "unknown option '--all'", "info"},
        UsageCase{"EditorEmptyName", {""}, "the font file name is empty", ""},
        UsageCase{"EditorEmptyNameAfterDashes", {"--", ""}, "the font file name is empty", ""},
        UsageCase{"RenderEmptyName", {"render", "", "A"}, "the font file name is empty", "render"},
        UsageCase{"InfoEmptyName", {"info", ""}, "the font file name is empty", "info"},
        UsageCase{"ExportEmptyName", {"export", "", "--flf", "o.flf"}, "the font file name is empty", "export"},
        UsageCase{"ImportEmptyInput", {"import", "", "OUT.LCF"}, "the input file name is empty", "import"},
        UsageCase{"ImportEmptyOutput", {"import", "in.flf", ""}, "the output file name is empty", "import"},
        UsageCase{"SheetEmptyName", {"sheet", "", "o.png"}, "the font file name is empty", "sheet"},
        UsageCase{"SheetEmptyPicture", {"sheet", "F.LCF", ""}, "the picture file name is empty", "sheet"}),
    [](const ::testing::TestParamInfo<UsageCase>& info) { return std::string(info.param.name); });

// A usage error is found before any file is read: the font named need not exist.
TEST(CommandLineTest, UsageErrorsComeBeforeTheFont) {
  // The bad width stands last, after a font that is not there. If the font were opened as soon as
  // it was met, the run would end with 'No such file' and another exit code.
  const CommandRun run = RunTool({"render", "/nonexistent/F.LCF", "A", "--width", "x"});
  EXPECT_EQ(run.outcome.exitCode, kExitUsage);
  EXPECT_EQ(run.err.find("No such file"), std::string::npos);
}

// Every option a command's help lists (its option table) is described in that command's part of the
// manual page, and named in its synopsis where that lists the options one by one.
TEST(CommandLineTest, TheManualPageDescribesEveryOptionOfEachCommand) {
  // If the page cannot be opened, manual stays empty and the first ASSERT_NE below stops the test.
  std::ifstream in(std::string(TESSALUM_SOURCE_DIR) + "/docs/tessalum.1");
  std::stringstream page;
  page << in.rdbuf();
  std::string manual = page.str();
  // The page writes a hyphen as backslash and dash. Each pair becomes a plain '-', so that an
  // escaped option name matches the spelling in the usage text. The search goes on from the
  // replaced place, which handles two pairs in a row.
  for (std::size_t at = manual.find("\\-"); at != std::string::npos; at = manual.find("\\-", at)) manual.replace(at, 2, "-");
  for (const Command& command : Commands()) {
    const std::size_t start = manual.find("\n.SS " + std::string(command.name) + " ");
    ASSERT_NE(start, std::string::npos) << command.name;
    // A command's part runs to the next .SS heading. For the last heading find gives npos, and
    // substr cuts the huge length at the end of the page; the synopsis below relies on the same.
    const std::string part = manual.substr(start, manual.find("\n.SS ", start + 1) - start);
    const std::size_t named = manual.find("\n.B tessalum " + std::string(command.name) + "\n");
    ASSERT_NE(named, std::string::npos) << command.name;
    const std::string synopsis = manual.substr(named, manual.find("\n.br", named) - named);
    // A synopsis with the word OPTION stands for its options as a group, so the names are then
    // looked for only in the command's part.
    const bool listsOptions = synopsis.find("OPTION") == std::string::npos;
    std::istringstream usage{std::string(command.usage())};
    for (std::string line; std::getline(usage, line);) {
      if (!line.starts_with("  --")) continue;
      // The name starts after the two spaces of indentation and ends before a space, '[' or '='.
      // In a line starting '  --spacing ' the search stops at index 11, which leaves the 9
      // characters of '--spacing'. If none of the three follows, the rest of the line is the name.
      const std::string option = line.substr(2, line.find_first_of(" [=", 2) - 2);
      EXPECT_NE(part.find(option), std::string::npos) << command.name << " " << option;
      if (listsOptions) {
        EXPECT_NE(synopsis.find(option), std::string::npos) << command.name << " synopsis " << option;
      }
    }
  }
}

}  // namespace
}  // namespace tessalum::test::lcftools
