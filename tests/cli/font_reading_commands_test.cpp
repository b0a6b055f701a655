// The commands over every font the reader takes: render straight from FIGlet, TOIlet, zipped and
// TheDraw-style fonts (their own characters, spacing, space and direction; as figlet prints a
// full-width font), the text from standard input, fonts found by name in the font folders (by
// render, info, export and import), the fonts of a TheDraw-style file listed by info and picked
// with --font, and export from them.
#include <zip.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/font_search.h"
#include "font/lcf_format.h"
#include "formats/any_font.h"
#include "formats/tdf_font.h"
#include "tests/cli/conversion_rig.h"

namespace tessalum::test::conversion {
namespace {

// The commands with standard input and TESSALUM_FONTS as a user's shell gives them.
CommandRun RunWith(const std::vector<std::string>& args, const std::string* input, const std::string& fontPath = "") {
  // Separate streams, so that a test can tell the drawing from the messages and require either one
  // to be empty.
  std::ostringstream out;
  std::ostringstream err;
  std::istringstream in(input == nullptr ? "" : *input);
  ToolContext tool(out, err, false);
  // Null leaves the tool without a standard input, which differs from an empty string, a stream
  // already at its end. The tool only holds a pointer, so the stream has to live until the command
  // returns.
  tool.in = input == nullptr ? nullptr : &in;
  // Passed in the context and not through the process environment, so the folders of one run do
  // not reach the next.
  tool.fontPath = fontPath;
  const CommandLineOutcome outcome = RunCommandLine(tool, args);
  return {outcome.exitCode, out.str(), err.str()};
}

// A zip archive of the files (name, bytes), deflated, as figlet's zipped fonts are.
std::string Zipped(const std::vector<std::pair<std::string, std::string>>& files, const TempFolder& folder) {
  // Each call writes over the same archive.zip, so a test must not keep a file of its own under
  // that name; the bytes returned are a copy and stay good.
  const std::string path = folder.Host("archive.zip");
  zipFile archive = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  // EXPECT and not ASSERT, here and below, because a fatal assertion can only stand in a function
  // that returns void.
  EXPECT_NE(archive, nullptr);
  // The archive keeps the files in the order given, and the tests rely on it by putting the font
  // first.
  for (const auto& [name, bytes] : files) {
    EXPECT_EQ(zipOpenNewFileInZip(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 9), ZIP_OK);
    EXPECT_EQ(zipWriteInFileInZip(archive, bytes.data(), static_cast<unsigned>(bytes.size())), ZIP_OK);
    EXPECT_EQ(zipCloseFileInZip(archive), ZIP_OK);
  }
  // Closing writes the archive's directory at its end, so the file can only be read back after
  // this.
  EXPECT_EQ(zipClose(archive, nullptr), ZIP_OK);
  return folder.Read("archive.zip");
}

// A full-width FIGlet font of 3 rows: 'A' and 'b' with blank columns of their own, '?' (no
// character of a font file), a space of 3 hardblanks.
std::string SmallFiglet(const std::string& header = "$ 3 3 6 -1 0") {
  // The header fields are the hardblank, the height, the baseline, the longest row, the old layout
  // (-1 is full width) and the number of comment lines; a seventh field of 1 makes the font run
  // right to left. '@' ends a row and '@@' the glyph, so 'A' is 4 columns wide, 'b' 3 and '?' 1.
  return FlfText(header, 3,
                 {{' ', {"$$$@", "$$$@", "$$$@@"}}, {'A', {" /\\ @", "/--\\@", "    @@"}}, {'b', {"|  @", "|) @", "   @@"}}, {'?', {"?@", " @", ".@@"}}});
}

std::vector<std::string> RowsOf(const std::string& text) {
  std::vector<std::string> rows;
  std::istringstream lines(text);
  // getline drops the newline and adds no row after the last one, so a blank row inside the output
  // counts, but a missing newline at its very end goes unnoticed.
  for (std::string line; std::getline(lines, line);) rows.push_back(line);
  return rows;
}

class FontReadingTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return folder.Host(name); }
  // For tests that give the text as an argument: no standard input and no font folders from
  // TESSALUM_FONTS.
  CommandRun Run(const std::vector<std::string>& args) { return RunWith(args, nullptr); }
  TempFolder folder;
};

TEST_F(FontReadingTest, RenderPrintsAFigletFontAsFigletDoes) {
  folder.Write("small.flf", SmallFiglet());
  // The line is 4 + 3 + 1 + 3 + 4 = 15 columns for 'A', 'b', '?', the space and 'A'. The
  // hardblanks of the space are printed as blanks.
  const CommandRun run = Run({"render", Path("small.flf"), "Ab? A"});
  ASSERT_EQ(run.code, kExitSuccess) << run.err;
  EXPECT_EQ(RowsOf(run.out), (std::vector<std::string>{" /\\ |  ?    /\\ ", "/--\\|)     /--\\", "       .       "}))
      << "glyphs side by side with their own blank columns, the space 3 wide, every row as wide as the line";
  // The skip comes after the fixed rows, so those are checked even where figlet is missing.
  if (!FigletInstalled()) GTEST_SKIP() << "figlet is not installed";
  EXPECT_EQ(RowsOf(run.out), FigletRows(folder.path, "small", "Ab? A"));
}

TEST_F(FontReadingTest, ASpaceShowsTheFontsOwnSpaceGlyph) {
  // The space here has visible underscores, so a space drawn from the font can be told from one
  // made of blanks.
  folder.Write("line.flf", FlfText("$ 2 2 6 -1 0", 2, {{' ', {"__@", "  @@"}}, {'A', {"/\\@", "||@@"}}}));
  EXPECT_EQ(RowsOf(Run({"render", Path("line.flf"), "A A"}).out), (std::vector<std::string>{"/\\__/\\", "||  ||"}));
  EXPECT_EQ(RowsOf(Run({"render", "--space", "1", Path("line.flf"), "A A"}).out), (std::vector<std::string>{"/\\ /\\", "|| ||"}))
      << "a space of another width is blank";
}

TEST_F(FontReadingTest, EveryFormOfTheFontRendersAlike) {
  const std::string flf = SmallFiglet();
  // Both signatures are five bytes long, so cutting five and putting tlf2a in front changes the
  // format and leaves the rest of the header alone. The marked form begins with the UTF-8 byte
  // order mark, and the zipped one holds the font before a file that is no font.
  const std::vector<std::pair<std::string, std::string>> forms = {
      {"plain.flf", flf},
      {"toilet.tlf", "tlf2a" + flf.substr(5)},
      {"marked.flf", "\xEF\xBB\xBF" + flf},
      {"zipped.flf", Zipped({{"zipped.flf", flf}, {"other.txt", "not a font"}}, folder)},
  };
  // The comma expression writes the file before the command that reads it is run.
  const std::string expected = Run({"render", (folder.Write("ref.flf", flf), Path("ref.flf")), "Ab"}).out;
  // Without this, forms that all printed nothing would count as alike.
  ASSERT_FALSE(expected.empty());
  for (const auto& [name, bytes] : forms) {
    SCOPED_TRACE(name);
    folder.Write(name, bytes);
    const CommandRun run = Run({"render", Path(name), "Ab"});
    EXPECT_EQ(run.code, kExitSuccess) << run.err;
    EXPECT_EQ(run.out, expected);
    // Every round writes the same OUT.LCF, so from the second one on the import needs --force to
    // replace it.
    EXPECT_EQ(Run({"import", Path(name), Path("OUT.LCF"), "--force"}).code, kExitSuccess);
  }
  // An archive's directory stands at its end, so the first 60 bytes still look like an archive but
  // cannot be opened. The message must name the archive and not complain of a bad font.
  folder.Write("broken.flf", Zipped({{"a.flf", flf}}, folder).substr(0, 60));
  EXPECT_EQ(Run({"render", Path("broken.flf"), "A"}).err.substr(0, 10), "tessalum: ");
  EXPECT_NE(Run({"render", Path("broken.flf"), "A"}).err.find("the zip archive"), std::string::npos);
}

TEST_F(FontReadingTest, ARightToLeftFontPrintsTheTextRightToLeft) {
  // The seventh header field, 1, sets the direction from right to left.
  folder.Write("rtl.flf", SmallFiglet("$ 3 3 6 -1 0 1"));
  const CommandRun run = Run({"render", Path("rtl.flf"), "Ab\nb"});
  ASSERT_EQ(run.code, kExitSuccess) << run.err;
  // Each line is set against the right edge of the width (80 unless given), as figlet sets such a
  // font: a line of figlet's is at most the width less one column.
  const std::string pad(72, ' ');
  // 'b' and 'A' take 3 + 4 = 7 columns, so 72 blanks fill the line to 79. The second line has only
  // the 3 columns of 'b' and gets 76. The glyphs change places but are not mirrored.
  EXPECT_EQ(RowsOf(run.out), (std::vector<std::string>{pad + "|   /\\ ", pad + "|) /--\\", std::string(79, ' '), pad + "    |  ", pad + "    |) ", std::string(79, ' ')}));
  // A width of 10 leaves 9 columns: 2 blanks before the 7 of "Ab", 6 before the 3 of 'b'.
  const CommandRun wide = Run({"render", "--width", "10", Path("rtl.flf"), "Ab\nb"});
  EXPECT_EQ(RowsOf(wide.out), (std::vector<std::string>{"  |   /\\ ", "  |) /--\\", "         ", "      |  ", "      |) ", "         "}));
  // With the direction turned round the line is no longer set to the right, so its rows are just
  // the 7 columns of the glyphs.
  EXPECT_EQ(RowsOf(Run({"render", "-L", Path("rtl.flf"), "Ab"}).out), (std::vector<std::string>{" /\\ |  ", "/--\\|) ", "       "}))
      << "-L prints it left to right";
}

TEST_F(FontReadingTest, TheTextComesFromStandardInputWhenNoneIsGiven) {
  folder.Write("small.flf", SmallFiglet());
  // Two lines of text with different endings give 2 x 3 = 6 rows; a carriage return taken as a
  // character would fail, or add to the first line.
  const std::string input = "A\r\nb\n";
  const CommandRun run = RunWith({"render", Path("small.flf")}, &input);
  ASSERT_EQ(run.code, kExitSuccess) << run.err;
  EXPECT_EQ(RowsOf(run.out), (std::vector<std::string>{" /\\ ", "/--\\", "    ", "|  ", "|) ", "   "}))
      << "each line a line of glyphs, CR-LF as LF, the last newline adding none";
  const std::string bad = "A\xFF";
  // The position counts bytes from 1, so the byte after the 'A' is byte 2.
  EXPECT_EQ(RunWith({"render", Path("small.flf")}, &bad).err, "tessalum: render: the text is not valid UTF-8 (at byte 2)\n");
}

TEST_F(FontReadingTest, StandardInputIsPrintedAsItIsReadUpToAFault) {
  folder.Write("small.flf", SmallFiglet());
  // Lines of "Ab" with CR LF, the input far longer than one piece read at a time.
  std::string input;
  // 20,000 lines of 4 bytes are 80,000 bytes of input.
  for (int line = 0; line < 20000; ++line) input += "Ab\r\n";
  const CommandRun run = RunWith({"render", Path("small.flf")}, &input);
  ASSERT_EQ(run.code, kExitSuccess) << run.err;
  // The same line given as an argument is the measure: the output must be this, 20,000 times over,
  // with nothing lost or doubled where one piece of input ends and the next begins.
  const std::string ab = RunWith({"render", Path("small.flf"), "Ab"}, nullptr).out;
  std::string expected;
  for (int line = 0; line < 20000; ++line) expected += ab;
  EXPECT_EQ(run.out, expected);
  // A character the font lacks, or a fault of the encoding, stops the output after the lines
  // before it.
  for (const std::string& fault : {std::string("\u00e9"), std::string("\xFF")}) {
    // The faulty line starts with a good 'A' and a good line follows it. Neither may be printed: a
    // line comes out whole or not at all, and nothing is drawn after the fault.
    const std::string faulty = input + "A" + fault + "\nAb\n";
    const CommandRun stopped = RunWith({"render", Path("small.flf")}, &faulty);
    EXPECT_EQ(stopped.code, kExitFailure);
    EXPECT_EQ(stopped.out, expected);
    EXPECT_NE(stopped.err, "");
  }
}

TEST_F(FontReadingTest, AFontIsFoundByNameInTheFontFolders) {
  const std::string figlet = SmallFiglet();
  folder.Write("first/only.flf", figlet);
  folder.Write("env/both.tlf", "tlf2a" + figlet.substr(5));
  folder.Write("env/both.lcf", LcfBytesOf(SampleStore()));
  folder.Write("later/both.flf", figlet);
  // The two colons leave an empty entry between the folders, which must not stop the search. The
  // name "both" is in env and in later, so the order of the entries decides which is taken.
  const std::string env = Path("env") + "::" + Path("later");
  struct Case {
    std::vector<std::string> args;
    std::string expected;  // the font taken, as info names its format
  };
  const std::vector<Case> cases = {
      {{"--font-dir", Path("first"), "only"}, "FIGlet font"},
      {{"--font-dir", Path("first"), "both"}, "font file"},  // .lcf before .tlf, in the first folder that has it
      {{"both.tlf"}, "TOIlet font"},
      {{"--font-dir", Path("first"), "only.flf"}, "FIGlet font"},
  };
  // The font name goes after its options and before the text, where a path would stand.
  for (const Case& test : cases) {
    SCOPED_TRACE(test.args.back());
    std::vector<std::string> args = {"render"};
    args.insert(args.end(), test.args.begin(), test.args.end());
    args.push_back("A");
    const CommandRun run = RunWith(args, nullptr, env);
    EXPECT_EQ(run.code, kExitSuccess) << run.err;
    EXPECT_EQ(run.out.empty(), false);
  }
  // The output shows which file was taken: by name it must equal the drawing of env/both.lcf by
  // its path.
  const CommandRun lcf = RunWith({"render", "both", "A"}, nullptr, env);
  EXPECT_EQ(lcf.out, RunWith({"render", Path("env/both.lcf"), "A"}, nullptr).out) << "the font file, not the TOIlet font";
  // The name is looked for in every folder without success, so the message can list all the places
  // tried, in the order they are searched.
  const CommandRun missing = RunWith({"render", "absent", "A"}, nullptr, env);
  EXPECT_EQ(missing.code, kExitFailure);
  EXPECT_EQ(missing.err,
            "tessalum: absent: no such font here or in the font folders (--font-dir, TESSALUM_FONTS, "
            "FIGLET_FONTDIR, " +
                std::string(InstalledFontDir()) +
                ", /usr/share/figlet); to draw it as text: tessalum render -f FONT absent...\n")
      << "a word meant as text is not drawn in another font";
}

// info, export and import (its input) find their font by name as render does: each does by name
// what it does given the file found, and an output is checked against that file.
TEST_F(FontReadingTest, InfoExportAndImportFindTheirFontByName) {
  const std::string figlet = SmallFiglet();
  folder.Write("first/only.flf", figlet);
  folder.Write("env/both.lcf", LcfBytesOf(SampleStore()));
  folder.Write("env/both.flf", figlet);
  folder.Write("env/other.tlf", "tlf2a" + figlet.substr(5));
  const std::string env = Path("env");
  const std::string first = Path("first");
  // Both commands must print the same. byName runs with the font folders set and byPath without
  // them, so the path alone has to be enough for the second.
  struct Case {
    std::vector<std::string> byName;
    std::vector<std::string> byPath;
  };
  // An output of '-' sends the converted font to standard output, so the bytes themselves are
  // compared and no file is left behind. The info cases also show that a found font is reported
  // under its full path.
  const std::vector<Case> cases = {
      {{"info", "-d", first, "only"}, {"info", Path("first/only.flf")}},
      {{"info", "both"}, {"info", Path("env/both.lcf")}},  // .lcf before .flf
      {{"export", "--font-dir", first, "only", "--flf", "-"}, {"export", Path("first/only.flf"), "--flf", "-"}},
      {{"export", "both", "--tdf", "-"}, {"export", Path("env/both.lcf"), "--tdf", "-"}},
      {{"import", "-d", first, "only", "-"}, {"import", Path("first/only.flf"), "-"}},
      {{"import", "other", "-"}, {"import", Path("env/other.tlf"), "-"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.byPath[0] + " " + test.byPath[1]);
    const CommandRun byName = RunWith(test.byName, nullptr, env);
    const CommandRun byPath = RunWith(test.byPath, nullptr);
    EXPECT_EQ(byName.code, kExitSuccess) << byName.err;
    EXPECT_FALSE(byName.out.empty());
    EXPECT_EQ(byName.out, byPath.out);
    EXPECT_EQ(byName.err, byPath.err);
  }
  // The message gives the path found, not the name typed, so the name has to be resolved before
  // the output is compared with the input.
  const std::string beingRead =
      "tessalum: " + Path("first/only.flf") + ": is the file being read (an output never replaces its input, --force or not)\n";
  // Each command finds its input by name and is told to write over that same file by path. Even
  // --force must not allow it, as the font would be lost.
  for (const std::vector<std::string>& overInput :
       {std::vector<std::string>{"export", "--force", "-d", first, "only", "--flf", Path("first/only.flf")},
        std::vector<std::string>{"import", "--force", "-d", first, "only", Path("first/only.flf")}}) {
    const CommandRun run = RunWith(overInput, nullptr, env);
    EXPECT_EQ(run.code, kExitFailure) << overInput[0];
    EXPECT_EQ(run.err, beingRead) << overInput[0];
  }
  // The refusal must come before the output is opened: the input still has every byte.
  EXPECT_EQ(folder.Read("first/only.flf"), figlet);
  // The same text as render's message, but without the advice on drawing the word as text, since
  // these commands draw none.
  const std::string notFound = "tessalum: absent: no such font here or in the font folders (--font-dir, TESSALUM_FONTS, FIGLET_FONTDIR, " +
                               InstalledFontDir() + ", /usr/share/figlet)\n";
  for (const std::vector<std::string>& missing :
       {std::vector<std::string>{"info", "-d", first, "absent"}, std::vector<std::string>{"export", "absent", "--flf", "-"},
        std::vector<std::string>{"import", "absent", Path("out.LCF")}}) {
    const CommandRun run = RunWith(missing, nullptr, env);
    EXPECT_EQ(run.code, kExitFailure) << missing[0];
    EXPECT_EQ(run.err, notFound) << missing[0];
    EXPECT_EQ(run.out, "") << missing[0];
  }
  // A font that is not found must not leave an empty or partial output.
  EXPECT_FALSE(folder.Exists("out.LCF"));
}

TEST_F(FontReadingTest, AMissingCharacterNamesTheOptionThatSkipsIt) {
  folder.Write("small.flf", SmallFiglet());
  // A missing character fails the whole command by default, and the message names both the
  // character and its code point.
  const CommandRun run = Run({"render", Path("small.flf"), "A\u00e9"});
  EXPECT_EQ(run.code, kExitFailure);
  EXPECT_EQ(run.err, "tessalum: " + Path("small.flf") +
                         ": the font has no '\u00e9' (U+00E9) (--skip-missing leaves out what the font lacks)\n");
  EXPECT_EQ(Run({"render", "--skip-missing", Path("small.flf"), "A\u00e9"}).code, kExitSuccess);
  // 'Z' is in the font with empty rows, so it is not missing: there is no error, and a line
  // without columns prints no rows.
  EXPECT_EQ(Run({"render", Path("small.flf"), "Z"}).out, "") << "an empty FIGcharacter is a character of no columns: no line, as in figlet";
}

TEST_F(FontReadingTest, FiltersTurnTheTextAndItsGlyphs) {
  folder.Write("small.flf", SmallFiglet());
  // The row "/--\|) " is read backwards and each character replaced by its mirror image, which
  // gives " (|/--\". Without the second step the slashes would lean the wrong way.
  EXPECT_EQ(RowsOf(Run({"render", "-F", "flop", Path("small.flf"), "Ab"}).out), (std::vector<std::string>{"  | /\\ ", " (|/--\\", "       "}))
      << "right to left, each / a \\ and each ) a (";
  // The filters run in the order written. crop first drops the blank third row, leaving 4 x 2, and
  // border then frames it to 6 x 4. The other way round, the blank row would be shut inside the
  // frame.
  EXPECT_EQ(RowsOf(Run({"render", "--filter=crop:border", Path("small.flf"), "A"}).out),
            (std::vector<std::string>{"\u250c\u2500\u2500\u2500\u2500\u2510", "\u2502 /\\ \u2502", "\u2502/--\\\u2502", "\u2514\u2500\u2500\u2500\u2500\u2518"}));
  // A character without a mirror image only brings a warning that names it.
  const CommandRun warned = Run({"render", "-F", "flip", Path("small.flf"), "b"});
  EXPECT_EQ(warned.err, "tessalum: warning: filter: code page 437 has no mirror image of: )\n");
  // An unknown filter is a mistake in the command line, so it has the usage exit code and not that
  // of a failed run.
  EXPECT_EQ(Run({"render", "-F", "shine", Path("small.flf"), "b"}).code, kExitUsage);
}

// The ways of drawing that gather the whole text as one picture (the filters, toilet's layout, the
// vertical layout) refuse it past 16,777,216 cells, whether the text comes as arguments or as
// standard input (read no further then): 900 glyphs of 100 x 200 are 18,000,000 cells (within a
// width of 1,000 columns, as figlet cuts a glyph wider than the width), and 90,000 empty lines of
// 200 rows count one cell a row. A border the picture has no room for is refused too: 837 glyphs
// are 93 lines of 900 x 200 (16,740,000 cells), framed 902 x 18,602 (16,779,004).
TEST_F(FontReadingTest, AGatheredPictureIsRefusedPastItsBound) {
  // Each glyph is 100 x 200 = 20,000 cells. The last row needs the second endmark that closes the
  // glyph.
  std::vector<std::string> tall(200, std::string(100, '#') + "@");
  tall.back() += "@";
  const std::string figlet = FlfText("$ 200 200 6 -1 0", 200, {{'A', tall}});
  folder.Write("tall.flf", figlet);
  folder.Write("tall.tlf", "tlf2a" + figlet.substr(5));
  // One command for each way of gathering; the TOIlet font needs no option for it. The fourth word
  // differs in all three and so serves to name the command in a failure.
  const std::vector<std::vector<std::string>> gathering = {
      {"render", "-w", "1000", "-F", "flip", Path("tall.flf")},
      {"render", "-w", "1000", "--vertical", Path("tall.flf")},
      {"render", "-w", "1000", Path("tall.tlf")},
  };
  const std::string text(900, 'A'), emptyLines(90000, '\n');
  for (const std::vector<std::string>& command : gathering) {
    std::vector<std::string> withText = command;
    withText.push_back(text);
    // The long text as an argument, the same text from standard input, and the empty lines from
    // standard input: the bound has to hold on each way in, with one and the same message.
    for (const CommandRun& run : {Run(withText), RunWith(command, &text), RunWith(command, &emptyLines)}) {
      EXPECT_EQ(run.code, kExitFailure) << command[3];
      EXPECT_EQ(run.err, "tessalum: render: the picture is larger than render gathers to filter or stack: more than 16777216 cells\n")
          << command[3];
      // Nothing may be printed before the refusal. Only the size is reported, because the picture
      // itself could be millions of characters.
      EXPECT_TRUE(run.out.empty()) << run.out.size() << " bytes";
    }
  }
  EXPECT_EQ(Run({"render", "-w", "1000", "--vertical", Path("tall.flf"), std::string(800, 'A')}).code, kExitSuccess)
      << "16,000,000 cells";
  // 9 glyphs fit in a line of 900 columns, so 837 make 93 lines: 93 x 180,000 = 16,740,000 cells,
  // just within the bound. flop adds no cells, so this passes where the border below does not.
  EXPECT_EQ(Run({"render", "-w", "1000", "-F", "flop", Path("tall.flf"), std::string(837, 'A')}).code, kExitSuccess);
  // The gathered picture is within the bound; it is the frame that takes it over. The message
  // therefore comes from the filter and not from render.
  const CommandRun framed = Run({"render", "-w", "1000", "-F", "border", "--ans", Path("framed.ans"), Path("tall.flf"), std::string(837, 'A')});
  EXPECT_EQ(framed.code, kExitFailure);
  EXPECT_EQ(framed.err, "tessalum: filter: the picture is larger than the filters make: more than 16777216 cells\n");
  // The picture is refused before the output file is made.
  EXPECT_FALSE(folder.Exists("framed.ans"));
}

TEST_F(FontReadingTest, FontsListsWhatRenderFindsByName) {
  const std::string figlet = SmallFiglet();
  // The qq_ prefix keeps fonts installed on the machine out of the list, which is compared whole.
  folder.Write("first/qq_only.flf", figlet);
  folder.Write("first/qq_both.flf", figlet);
  folder.Write("env/qq_both.tlf", "tlf2a" + figlet.substr(5));
  folder.Write("env/qq_notes.txt", "not a font");
  const CommandRun run = RunWith({"fonts", "-d", Path("first"), "QQ_*"}, nullptr, Path("env"));
  ASSERT_EQ(run.code, kExitSuccess) << run.err;
  // Folders come in the order of the search, and names are sorted within each. The second qq_both
  // is marked hidden because render would take the one in the first folder; the text file is no
  // font and is not listed.
  EXPECT_EQ(RowsOf(run.out), (std::vector<std::string>{
                                 "NAME     FORMAT       HEIGHT  FOLDER",
                                 "qq_both  FIGlet font  3       " + Path("first"),
                                 "qq_only  FIGlet font  3       " + Path("first"),
                                 "qq_both  TOIlet font  3       " + Path("env") + " (hidden)",
                             }))
      << "in render's order, the case of the pattern ignored";
  // The sample is drawn under the font's own row and a blank line closes it, which is the empty
  // string at the end.
  const CommandRun sample = RunWith({"fonts", "-d", Path("first"), "--sample=Ab", "qq_only"}, nullptr, Path("env"));
  EXPECT_EQ(RowsOf(sample.out), (std::vector<std::string>{"NAME     FORMAT       HEIGHT  FOLDER", "qq_only  FIGlet font  3       " + Path("first"),
                                                          " /\\ |  ", "/--\\|) ", "       ", ""}));
}

TEST_F(FontReadingTest, AFontFileFittedLetterToLetter) {
  folder.Write("F.LCF", LcfBytesOf(SampleStore()));
  const std::vector<std::string> wide = RowsOf(Run({"render", Path("F.LCF"), "eT"}).out);
  const std::vector<std::string> fitted = RowsOf(Run({"render", "-k", Path("F.LCF"), "eT"}).out);
  // Fatal, because the loop below uses the row numbers of wide to index fitted.
  ASSERT_EQ(fitted.size(), wide.size());
  // Without this, a -k that did nothing would pass the loop below.
  EXPECT_NE(fitted, wide);
  // These sizes are bytes of UTF-8 and not columns, so they only serve to compare a row with the
  // same row.
  for (std::size_t row = 0; row < wide.size(); ++row) EXPECT_LE(fitted[row].size(), wide[row].size()) << row;
}

// A TheDraw-style file: an outline font first, then a colour font of spacing 2, then a block font.
std::string Bundle() {
  const std::string cell = std::string("\xDB\x1E\0", 3);
  // The records end in a zero byte, so each string is given its length; without it std::string
  // would stop before that byte. A colour cell takes two bytes, a block cell one, and '\r' starts
  // a new row. The outline font stands first so that a command without --font meets a font it
  // cannot use.
  return std::string(kTdfSignature) + TdfFont(0, {{'A', Record(1, 1, std::string("A\0", 2))}}, 0, "LINES") +
         TdfFont(2, {{'A', Record(2, 1, std::string("\xDB\x1E\xDB\x1E\0", 5))}, {'?', Record(1, 2, std::string("\xDB\x1E\r\xDF\x1E\0", 6))}}, 0, "METAL", 2) +
         TdfFont(1, {{'A', Record(1, 1, std::string("\xB2&\0", 3))}}, 0, "BRICK") + std::string(1, '\0');
}

TEST_F(FontReadingTest, InfoListsTheFontsOfATheDrawStyleFileAndDescribesOne) {
  folder.Write("bundle.tdf", Bundle());
  const CommandRun list = Run({"info", Path("bundle.tdf")});
  ASSERT_EQ(list.code, kExitSuccess) << list.err;
  // The fonts are numbered from 1 in file order, and the outline font is listed too, though no
  // command can draw it.
  EXPECT_EQ(list.out, "File:       " + Path("bundle.tdf") + "\n" + "Size:       " + std::to_string(Bundle().size()) +
                          " bytes\n"
                          "Format:     TheDraw-style font file of 3 fonts\n"
                          "\n"
                          "Font  Name          Type     Characters\n"
                          "1     LINES         outline  1\n"
                          "2     METAL         colour   2\n"
                          "3     BRICK         block    1\n"
                          "\n"
                          "'--font N' describes font N.\n");
  const CommandRun one = Run({"info", "--font", "2", Path("bundle.tdf")});
  ASSERT_EQ(one.code, kExitSuccess) << one.err;
  // The figures come from two glyphs: 'A' is 2 x 1 and '?' is 1 x 2, so there are 2 rows and the
  // space is 1 wide. '?' is not among the 78, hence 1 of them. The table goes by code, so '?'
  // stands before 'A' although the file has them the other way round.
  EXPECT_NE(one.out.find("Font:       2 'METAL', TheDraw-style colour font\n"
                         "Rows:       2 (the highest glyph's)\n"
                         "Spacing:    2 columns between letters (render's default)\n"
                         "Space:      1 column (the narrowest glyph, render's default)\n"
                         "Characters: 2 (1 of the 78 a font file holds)\n"
                         "\n"
                         "Character  Code      Width  Height\n"
                         "?          U+003F        1       2\n"
                         "A          U+0041        2       1\n"),
            std::string::npos)
      << one.out;
  // Asking for a font that cannot be used fails, and the message names the ones that can.
  const CommandRun outline = Run({"info", "--font", "1", Path("bundle.tdf")});
  EXPECT_EQ(outline.code, kExitFailure);
  EXPECT_NE(outline.err.find("fonts 2 'METAL' (colour), 3 'BRICK' (block) of this file can be used (--font N)"), std::string::npos);
}

// An archive that does not unpack is reported as the archive's problem by every command that reads
// a font, however long it is: never read again as a font of another format (both archives here are
// longer than a font file).
TEST_F(FontReadingTest, AnArchiveThatDoesNotUnpackIsTheArchivesProblem) {
  // Bytes that do not compress, so that the archives are long.
  std::string noise(2 * kLcfFileBytes, '\0');
  // A fixed seed gives the same bytes, and so the same archives, on each run.
  uint32_t state = 12345;
  // A linear congruential generator on unsigned numbers, which wrap without harm. The top byte is
  // taken because the low bits of such a generator repeat after a few steps.
  for (char& byte : noise) byte = static_cast<char>((state = state * 1103515245u + 12345u) >> 24);
  std::string damaged = Zipped({{"big.flf", SmallFiglet() + noise}}, folder);
  // Checks that the noise really did not shrink; with a shorter archive the test would no longer
  // cover the case it is for.
  ASSERT_GE(damaged.size(), kLcfFileBytes);
  // One bit is flipped in the middle, among the packed data, so the archive's headers and
  // directory stay whole: it opens, and fails only when it is unpacked.
  damaged[damaged.size() / 2] = static_cast<char>(damaged[damaged.size() / 2] ^ 0x40);
  folder.Write("damaged.zip", damaged);
  // Its first file unpacks to more than any input is read: refused before anything is unpacked.
  folder.Write("bomb.zip", Zipped({{"bomb.flf", std::string(kToolInputLimit + 1, '\0')}, {"noise", noise}}, folder));
  // The long run of zeros packs to almost nothing, so it is the noise in the second file that
  // gives this archive its length.
  ASSERT_GE(folder.Read("bomb.zip").size(), kLcfFileBytes);
  for (const char* archive : {"damaged.zip", "bomb.zip"}) {
    const std::string path = Path(archive);
    // Every command that writes a file has an output of its own, so the check at the end covers
    // them all.
    const std::vector<std::vector<std::string>> commands = {
        {"info", path},
        {"render", path, "Ab"},
        {"export", path, "--flf", Path("out.flf")},
        {"import", path, Path("OUT.LCF")},
        {"sheet", path, Path("out.png")},
    };
    for (const std::vector<std::string>& command : commands) {
      SCOPED_TRACE(std::string(archive) + " " + command[0]);
      const CommandRun run = Run(command);
      EXPECT_EQ(run.code, kExitFailure);
      EXPECT_EQ(run.out, "");
      // Only the beginning is compared, since the two archives fail for different reasons and the
      // rest of the message may differ.
      EXPECT_TRUE(run.err.starts_with("tessalum: " + path + ": the zip archive")) << run.err;
    }
  }
  EXPECT_FALSE(folder.Exists("out.flf") || folder.Exists("OUT.LCF") || folder.Exists("out.png"));
}

TEST_F(FontReadingTest, FontNPicksTheFontForEveryCommand) {
  folder.Write("bundle.tdf", Bundle());
  // Without --font the first font is meant. It is an outline font, and the command fails instead
  // of moving on to one that would work.
  const CommandRun first = Run({"render", Path("bundle.tdf"), "A"});
  EXPECT_EQ(first.code, kExitFailure);
  EXPECT_EQ(first.err, "tessalum: " + Path("bundle.tdf") +
                           ": font 1 'LINES' is an outline font, which is not supported (only colour and block fonts "
                           "are); fonts 2 'METAL' (colour), 3 'BRICK' (block) of this file can be used (--font N)\n");
  const CommandRun colour = Run({"render", "--font", "2", "--color=never", Path("bundle.tdf"), "A?A"});
  ASSERT_EQ(colour.code, kExitSuccess) << colour.err;
  // The upper row is 2 + 2 + 1 + 2 + 2 = 9 columns. Only '?' has a second row, so the lower one
  // ends at column 5: blanks at the end are not printed here, unlike in a FIGlet font.
  EXPECT_EQ(RowsOf(colour.out), (std::vector<std::string>{"██  █  ██", "    ▀"})) << "the font's spacing of 2";
  const CommandRun block = Run({"render", "--font=3", Path("bundle.tdf"), "AA"});
  // This font was made without a spacing of its own, and its letters stand one column apart.
  EXPECT_EQ(RowsOf(block.out), (std::vector<std::string>{"▓ ▓"})) << "the '&' marker is no cell";
  // One past the last font; the message says how many there are.
  EXPECT_EQ(Run({"render", "--font", "4", Path("bundle.tdf"), "A"}).err,
            "tessalum: " + Path("bundle.tdf") + ": there is no font 4: the file holds 3 fonts\n");

  EXPECT_EQ(Run({"import", "--font", "3", Path("bundle.tdf"), Path("BRICK.LCF")}).code, kExitSuccess);
  const CommandRun exported = Run({"export", "--font", "2", Path("bundle.tdf"), "--flf", Path("metal.flf")});
  EXPECT_EQ(exported.code, kExitSuccess) << exported.err;
  // The 2 columns of 'A' are followed by the font's spacing of 2, which export writes into the
  // glyph itself, since a full-width FIGlet font has no other place for it.
  EXPECT_EQ(Run({"render", Path("metal.flf"), "A"}).out, "██  \n") << "the letter gap kept, as figlet prints it";

  folder.Write("small.flf", SmallFiglet());
  // A number for a font that holds only one is an error and is not passed over, so a mistaken
  // option cannot go unnoticed.
  EXPECT_EQ(Run({"render", "--font", "2", Path("small.flf"), "A"}).err,
            "tessalum: " + Path("small.flf") + ": there is no font 2: only a TheDraw-style font file holds several\n");
}

}  // namespace
}  // namespace tessalum::test::conversion
