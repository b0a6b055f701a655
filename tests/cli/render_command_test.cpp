// 'tessalum render' on the small test font: a table of texts and options with the exact output they
// give (spacing, spaces, newlines, wrapping, code page 437 bytes, colours, trimming), the characters
// a font lacks, fonts the editor refuses, and the texts that are refused before anything is printed.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/cli/lcf_tool_rig.h"

namespace tessalum::test::lcftools {
namespace {

// The four rows of A and of b cut to the font's rows, trailing blanks trimmed.
const std::vector<std::string> kA = {"", " #", "###", "# #"};
// Both lists have four entries because the font's rows are common to all glyphs: the b reaches one
// row higher than the A, whose first row is therefore empty.
const std::vector<std::string> kB = {"#", "#", "##", "##"};
// A is 3 columns, the gap 1 and b 2, so the pair takes 6 columns. In the top row A shows nothing,
// which puts the b's stem after 3 + 1 = 4 blanks.
const std::vector<std::string> kAb = {"    #", " #  #", "### ##", "# # ##"};

// Stacks two lines of glyphs, rows of the first above rows of the second. The first list is taken
// by value, so the shared constants stay as they are and calls can be nested for three or more
// lines.
std::vector<std::string> Then(std::vector<std::string> first, const std::vector<std::string>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// One run of the command and the whole of its standard output. The terminal flag comes last and
// has a default, so that a case names it only when the output is to count as a terminal.
struct RenderCase {
  const char* name;
  std::vector<std::string> options;  // before the font
  std::vector<std::string> texts;
  std::string expected;
  bool terminal = false;
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name where it would
// otherwise dump the struct's bytes.
void PrintTo(const RenderCase& c, std::ostream* out) { *out << c.name; }

class RenderTest : public LcfToolTest, public ::testing::WithParamInterface<RenderCase> {};

// The arguments are put together as options, font, texts. A case whose options end in "--" thus
// has both the font and its text read as operands, which is how "-" can be a text. Standard error
// must stay empty, so a case that succeeds with a warning fails here.
TEST_P(RenderTest, PrintsTheExpectedText) {
  const RenderCase& c = GetParam();
  std::vector<std::string> args = {"render"};
  args.insert(args.end(), c.options.begin(), c.options.end());
  args.push_back(WriteFont("SMALL.LCF", SmallFont()));
  args.insert(args.end(), c.texts.begin(), c.texts.end());
  const CommandRun run = RunTool(args, c.terminal);
  EXPECT_EQ(run.outcome.exitCode, kExitSuccess) << run.err;
  EXPECT_FALSE(run.outcome.startEditor);
  EXPECT_EQ(run.out, c.expected);
  EXPECT_EQ(run.err, "");
}

const std::string kEsc = "\x1b[";

INSTANTIATE_TEST_SUITE_P(
    Texts, RenderTest,
    ::testing::Values(
        RenderCase{"OneBlankColumnBetweenLetters", {}, {"Ab"}, Lines(kAb)},
        RenderCase{"NoSpacing", {"--spacing", "0"}, {"Ab"}, Lines({"   #", " # #", "#####", "# ###"})},
        RenderCase{"WideSpacing", {"--spacing=3"}, {"Ab"}, Lines({"      #", " #    #", "###   ##", "# #   ##"})},
        // The narrowest glyph with a visible cell is 2 wide (the blank '.' does not count).
        RenderCase{"SpaceAsWideAsTheNarrowestGlyph", {}, {"A A"}, Lines({"", " #      #", "###    ###", "# #    # #"})},
        RenderCase{"SpaceOfGivenWidth", {"--space", "0"}, {"A A"}, Lines({"", " #    #", "###  ###", "# #  # #"})},
        // One width for all: the font's columns 2-4, each glyph where it stands in its image.
        RenderCase{"FixedWidthOfTheWidestGlyph", {"--fixed"}, {"bA"}, Lines({"#", "#    #", "##  ###", "##  # #"})},
        RenderCase{"FixedWidthOfGivenColumns", {"--fixed=5", "--space=1"}, {"b A"}, Lines({"#", "#        #", "##      ###", "##      # #"})},
        RenderCase{"ArgumentsJoinedBySpaces", {}, {"A", "A"}, Lines({"", " #      #", "###    ###", "# #    # #"})},
        RenderCase{"TabIsASpace", {}, {"A\tA"}, Lines({"", " #      #", "###    ###", "# #    # #"})},
        RenderCase{"BlankGlyphTakesNoColumns", {}, {"A.A"}, Lines({"", " #    #", "###  ###", "# #  # #"})},
        RenderCase{"NewlineStartsALineOfGlyphs", {}, {"A\nb"}, Lines(Then(kA, kB))},
        RenderCase{"EmptyLineBetweenKeepsItsRows", {}, {"A\n\nb"}, Lines(Then(Then(kA, {"", "", "", ""}), kB))},
        RenderCase{"NewlineEndingTheTextAddsNoLine", {}, {"A\n"}, Lines(kA)},
        RenderCase{"EmptyTextPrintsNothing", {}, {""}, ""},
        RenderCase{"SkipMissing", {"--skip-missing"}, {"Azb?"}, Lines(kAb)},
        // "Ab Ab" is 6 + 1 + 2 + 1 + 6 = 16 columns.
        RenderCase{"WidthThatHoldsTheLine", {"--width", "16"}, {"Ab Ab"}, Lines({"    #         #", " #  #      #  #", "### ##    ### ##", "# # ##    # # ##"})},
        RenderCase{"WrapsAtTheSpace", {"--width", "15"}, {"Ab Ab"}, Lines(Then(kAb, kAb))},
        RenderCase{"SpacesAtABreakAreDropped", {"--width=6"}, {"Ab  Ab"}, Lines(Then(kAb, kAb))},
        RenderCase{"BreaksAWordWiderThanTheLimit", {"--width", "5"}, {"Ab Ab"}, Lines(Then(Then(kA, kB), Then(kA, kB)))},
        RenderCase{"GlyphWiderThanTheLimitStandsAlone", {"--width", "2"}, {"bA"}, Lines(Then(kB, kA))},
        // " Ab" is 2 + 1 + 6 = 9 columns: the opening space stays only when all of it fits.
        RenderCase{"OpeningSpaceKeptWhenTheWordStillFits", {"--width", "9"}, {" Ab"}, Lines({"       #", "    #  #", "   ### ##", "   # # ##"})},
        RenderCase{"OpeningSpaceDroppedWhenTheWordWouldNotFit", {"--width", "8"}, {" Ab"}, Lines(kAb)},
        RenderCase{"OpeningSpaceDroppedBeforeABrokenWord", {"--width", "4"}, {" Ab"}, Lines(Then(kA, kB))},
        RenderCase{"WrapsEachLineOfTheText", {"--width", "7"}, {"Ab\nb A"}, Lines(Then(kAb, Then(kB, kA)))},
        RenderCase{"Utf8ByDefault", {}, {"="}, Lines({"", "", "\u2550\u2550", ""})},
        RenderCase{"Cp437Bytes", {"--cp437"}, {"="}, Lines({"", "", "\xCD\xCD", ""})},
        RenderCase{"ColoursAlways", {"--color=always"}, {"-"}, Lines({"", "", kEsc + "93;44m==" + kEsc + "0m", ""})},
        RenderCase{"ColourFlagAlone", {"--color"}, {"-"}, Lines({"", "", kEsc + "93;44m==" + kEsc + "0m", ""})},
        RenderCase{"ColoursOnATerminal", {}, {"-"}, Lines({"", "", kEsc + "93;44m==" + kEsc + "0m", ""}), true},
        RenderCase{"AutoColoursOnATerminal", {"--color=auto"}, {"-"}, Lines({"", "", kEsc + "93;44m==" + kEsc + "0m", ""}), true},
        RenderCase{"NoColoursIntoAPipe", {}, {"-"}, Lines({"", "", "==", ""})},
        RenderCase{"NeverColours", {"--color=never"}, {"-"}, Lines({"", "", "==", ""}), true},
        RenderCase{"GreyOnBlackIsPlainText", {"--color=always"}, {"Ab"}, Lines(kAb)},
        // Escapes only where the pen changes: a blank keeps the foreground and drops the background.
        RenderCase{"PenChangesOnly", {"--color=always"}, {"A-A"}, Lines({"", " #      #", "### " + kEsc + "93;44m==" + kEsc + "49m " + kEsc + "39m###", "# #    # #"})},
        RenderCase{"BlankInsideKeepsTheForeground", {"--color=always"}, {"c"}, Lines({"", "", kEsc + "91m# #" + kEsc + "0m", ""})},
        RenderCase{"TextAfterDoubleDash", {"--"}, {"-"}, Lines({"", "", "==", ""})}),
    [](const ::testing::TestParamInfo<RenderCase>& info) { return std::string(info.param.name); });

// The texts are joined to one text as in the rendering cases. The problem leaves out the font's
// path, which is known only once the test has written the font into its folder.
struct FailingCase {
  const char* name;
  std::vector<std::string> texts;
  std::string problem;  // after "tessalum: FONT: "
};

void PrintTo(const FailingCase& c, std::ostream* out) { *out << c.name; }

class RenderMissingTest : public LcfToolTest, public ::testing::WithParamInterface<FailingCase> {};

// The run has no --skip-missing. Output must stay empty even when stored characters come before
// the missing one, as in "Ab z", so the whole text has to be checked before the first row is
// printed.
TEST_P(RenderMissingTest, NamesTheFontAndTheCharacterAndPrintsNothing) {
  const std::string font = WriteFont("SMALL.LCF", SmallFont());
  std::vector<std::string> args = {"render", font};
  args.insert(args.end(), GetParam().texts.begin(), GetParam().texts.end());
  const CommandRun run = RunTool(args);
  EXPECT_EQ(run.outcome.exitCode, kExitFailure);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "tessalum: " + font + ": " + GetParam().problem + "\n");
}

// Both kinds of message end in this hint. It has to be defined before kOnly, which is built from
// it: objects of one source file are initialized in the order of their definitions.
const std::string kSkip = " (--skip-missing leaves out what the font lacks)";
const std::string kOnly = ": a font file holds only A-Z, a-z, 0-9 and .,;:!#$%&*-+=[]\\" + kSkip;

// 'z' belongs to the set but is not in this font, which gives a different message from a character
// that no font file can hold. A printable character beyond ASCII is shown together with its code,
// '?' without one, and the carriage return by its code alone, so that no control character reaches
// the message.
INSTANTIATE_TEST_SUITE_P(
    Characters, RenderMissingTest,
    ::testing::Values(FailingCase{"NotStored", {"Ab", "z"}, "the font does not store 'z'" + kSkip},
                      FailingCase{"NotInTheSet", {"A?"}, "no font file holds '?'" + kOnly},
                      FailingCase{"NotAscii", {"A\u00e9"}, "no font file holds '\u00e9' (U+00E9)" + kOnly},
                      FailingCase{"Control", {"A\r"}, "no font file holds U+000D" + kOnly}),
    [](const ::testing::TestParamInfo<FailingCase>& info) { return std::string(info.param.name); });

class RenderRefusalTest : public LcfToolTest {
 protected:
  CommandRun Render(const std::string& font, const std::string& text) { return RunTool({"render", font, text}); }
  // The whole of standard error is compared, so an additional warning or a second message fails
  // the test as well.
  void ExpectFailure(const CommandRun& run, const std::string& err) {
    EXPECT_EQ(run.outcome.exitCode, kExitFailure);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, err);
  }
};

TEST_F(RenderRefusalTest, FontsTheEditorRefuses) {
  // The length 12 is passed because the replacement holds zero bytes, at which a plain literal
  // would end: 8 letters and 4 further bytes. The file's size does not change, so it is the header
  // alone that is refused.
  std::string foreign = FontBytes(SmallFont());
  foreign.replace(0, 12, std::string("FOREIGN!\x64\x00\x00\x00", 12));
  const std::string rejected = WriteBytes("FOREIGN.LCF", foreign);
  ExpectFailure(Render(rejected, "A"),
                "tessalum: " + rejected + ": not a font file: its header is not a font file's (the editor refuses it)\n");
  // One byte short of the 35112 a font file has. As the size does not fit, the message also names
  // the other formats that were tried.
  const std::string shortFile = WriteBytes("SHORT.LCF", FontBytes(SmallFont()).substr(0, 35111));
  ExpectFailure(Render(shortFile, "A"), "tessalum: " + shortFile + ": not a font file: 35111 bytes, a font file has 35112; nor is it a FIGlet, TOIlet or TheDraw-style font\n");
  // Host only gives the path; nothing is written there, so opening it fails and the system's own
  // reason is reported.
  const std::string absent = folder.Host("ABSENT.LCF");
  ExpectFailure(Render(absent, "A"), "tessalum: " + absent + ": No such file or directory\n");
}

TEST_F(RenderRefusalTest, AFontWithOnlyOneOfTheHeaderFieldsRightIsRendered) {
  std::string bytes = FontBytes(SmallFont());
  // Only this byte changes, while the foreign header above replaces all of the first 12. The font
  // must still be accepted and print the same rows as the intact one.
  bytes[11] = 0;  // the check word
  const CommandRun run = Render(WriteBytes("CHECK.LCF", bytes), "Ab");
  EXPECT_EQ(run.outcome.exitCode, kExitSuccess) << run.err;
  EXPECT_EQ(run.out, Lines(kAb));
}

TEST_F(RenderRefusalTest, MalformedUtf8) {
  const std::string font = WriteFont("SMALL.LCF", SmallFont());
  // Byte positions count from 1. 0xC3 opens a sequence of two bytes, but '(' cannot continue it,
  // so the fault is at byte 2, where the sequence starts and not where it breaks.
  ExpectFailure(Render(font, "A\xC3("), "tessalum: render: the text is not valid UTF-8 (at byte 2)\n");
  // These three bytes would encode the surrogate U+D800, which UTF-8 does not allow although each
  // byte has the right form.
  ExpectFailure(Render(font, "\xED\xA0\x80"), "tessalum: render: the text is not valid UTF-8 (at byte 1)\n");
}

// An output of any size is printed, its lines of glyphs broken between glyphs where they would pass
// 1,000,000 cells, so that a line of any length takes a bounded memory.
TEST_F(RenderRefusalTest, AnOutputOfAnySizeIsPrintedInLinesOfAtMostAMillionCells) {
  const CommandRun run = RunTool({"render", "--spacing", "100", WriteFont("SMALL.LCF", SmallFont()), std::string(20000, 'A')});
  // 20,000 glyphs of 3 columns with 100 between, 4 rows each: 8,239,600 cells in a row; 9,709
  // glyphs fit in 1,000,000 cells (999,927), so the rows come in lines of 9,709, 9,709 and 582.
  ASSERT_EQ(run.outcome.exitCode, kExitSuccess) << run.err;
  const auto row = [](const std::string& glyphRow, int glyphs) {
    std::string cells = glyphRow;
    for (int k = 1; k < glyphs; ++k) cells += std::string(100, ' ') + glyphRow;
    return cells.substr(0, cells.find_last_not_of(' ') + 1);
  };
  std::string expected;
  for (int glyphs : {9709, 9709, 582}) expected += Lines({"", row(" # ", glyphs), row("###", glyphs), row("# #", glyphs)});
  EXPECT_TRUE(run.out == expected) << run.out.size() << " bytes";
}

// An ANSI art picture within the file's own sizes but past 16,777,216 cells is refused, naming the
// file, before its bytes are made: 66 lines of 16,000 glyphs are 64,000 columns by 264 rows.
TEST_F(RenderRefusalTest, AnAnsiArtPictureOfTooManyCellsIsRefused) {
  std::string text;
  for (int line = 0; line < 66; ++line) text += std::string(16000, 'A') + "\n";
  const std::string out = folder.Host("big.ans");
  const CommandRun run = RunTool({"render", "--ans", out, WriteFont("SMALL.LCF", SmallFont()), text});
  EXPECT_EQ(run.outcome.exitCode, kExitFailure);
  EXPECT_EQ(run.err, "tessalum: " + out + ": the picture is larger than an ANSI art file is made: more than 16777216 cells\n");
  EXPECT_FALSE(folder.Exists("big.ans"));
}

// A filtered picture is gathered whole before it is turned, and refused past 16,777,216 cells: 66
// lines of 16,000 glyphs are 64,000 columns by 264 rows.
TEST_F(RenderRefusalTest, AFilteredPictureOfTooManyCellsIsRefused) {
  std::string text;
  for (int line = 0; line < 66; ++line) text += std::string(16000, 'A') + "\n";
  const CommandRun run = RunTool({"render", "-F", "flop", WriteFont("SMALL.LCF", SmallFont()), text});
  EXPECT_EQ(run.outcome.exitCode, kExitFailure);
  EXPECT_EQ(run.err, "tessalum: render: the picture is larger than render gathers to filter or stack: more than 16777216 cells\n");
  EXPECT_EQ(run.out, "");
}

TEST_F(RenderRefusalTest, AFontWithoutVisibleCellsPrintsNoRows) {
  FontStore blank;
  // Nothing else is set in this font. A counts as stored, so the run succeeds where a missing
  // character would fail, but with no visible cell there are no font rows, and not even line ends
  // are printed.
  blank.Flag(1) = -1;
  const CommandRun run = Render(WriteFont("BLANK.LCF", blank), "A A");
  EXPECT_EQ(run.outcome.exitCode, kExitSuccess);
  EXPECT_EQ(run.out, "");
}

// A glyph whose cells hold control codes (a title change ending in BEL, a screen clear, a backspace,
// DEL) never reaches the terminal raw: UTF-8 shows their code page 437 glyphs, --cp437 writes them as
// blanks and says how many, and an ANSI art file writes the codes it reads as controls as blanks
// (every control, when it is written into a terminal).
// Names from the command line and from files are shown escaped, on standard output and in messages.
TEST_F(RenderRefusalTest, ControlCodesNeverReachTheTerminalRaw) {
  FontStore store = SmallFont();
  Draw(store, 'A', 2, 1, {"\x1b]0;t\x07", "\x1b[2J\x08\x7f"}, 0x07);
  const std::string font = WriteFont("CONTROLS.LCF", store);
  const auto rawControls = [](const std::string& text) {
    std::size_t count = 0;
    for (char c : text) count += (static_cast<uint8_t>(c) < 0x20 && c != '\n') || c == 0x7F ? 1 : 0;
    return count;
  };
  CommandRun run = RunTool({"render", font, "A"});
  EXPECT_EQ(run.outcome.exitCode, kExitSuccess) << run.err;
  EXPECT_EQ(rawControls(run.out), 0u) << run.out;
  EXPECT_NE(run.out.find("\u2190]0;t\u2022"), std::string::npos) << "ESC and BEL show as their glyphs";
  EXPECT_EQ(run.err, "");

  run = RunTool({"render", "--cp437", font, "A"});
  EXPECT_EQ(run.outcome.exitCode, kExitSuccess) << run.err;
  EXPECT_EQ(rawControls(run.out), 0u) << run.out;
  EXPECT_EQ(run.out, Lines({"", " ]0;t ", " [2J  ", "# #"}));
  EXPECT_EQ(run.err, "tessalum: warning: " + font +
                         ": 5 cells show codes that a terminal reads as controls (1-31, 127) and are written as blanks\n");

  run = RunTool({"render", "--ans", "-", font, "A"});
  EXPECT_EQ(run.outcome.exitCode, kExitSuccess) << run.err;
  EXPECT_EQ(run.out.find("\x1b]"), std::string::npos);
  EXPECT_EQ(run.out.find("\x1b[2J"), std::string::npos);
  EXPECT_NE(run.out.find('\x07'), std::string::npos) << "an ANSI art viewer draws BEL as its glyph";
  run = RunTool({"render", "--ans", "-", font, "A"}, true);
  EXPECT_EQ(run.outcome.exitCode, kExitSuccess) << run.err;
  EXPECT_EQ(rawControls(run.out), 3u) << "only the CR that ends each of the 3 rows: no end-of-file byte, no SAUCE record";
  EXPECT_EQ(run.err, "tessalum: warning: -: 5 cells show codes that a terminal reads as controls (1-31, 127) and are written as blanks\n");

  const std::string oddName = folder.Host("odd\x1b]0;x\x07.LCF");
  std::filesystem::copy_file(font, oddName);
  run = RunTool({"info", oddName});
  EXPECT_EQ(run.outcome.exitCode, kExitSuccess) << run.err;
  EXPECT_NE(run.out.find("odd\\e]0;x\\x07.LCF\n"), std::string::npos) << run.out;
  EXPECT_EQ(rawControls(run.out), 0u);
  run = RunTool({"render", folder.Host("gone\x1b[2J"), "A"});
  EXPECT_EQ(run.err, "tessalum: " + folder.Host("gone\\e[2J") + ": No such file or directory\n");
  run = RunTool({"render", font, "--color=\x1b[2J"});
  EXPECT_EQ(run.outcome.exitCode, kExitUsage);
  EXPECT_EQ(rawControls(run.err), 0u) << run.err;
}

}  // namespace
}  // namespace tessalum::test::lcftools
