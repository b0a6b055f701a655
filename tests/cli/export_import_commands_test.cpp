// The export and import commands as the command line runs them: every usage error (exit 2 and a
// pointer to the command's help), the help texts, outputs that exist (kept without --force, replaced
// with it, and nothing written while any is in the way), the input's format told by its contents,
// the warnings (a glyph cut to 14 x 16, a code changed, glyphs too tall for other editors), the
// failures that leave no output behind, and outputs that are not regular files (refused, --force or
// not) or links (followed to the file they lead to, which --force replaces, the link kept).
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "formats/tdf_font.h"
#include "tests/cli/conversion_rig.h"
#include "tests/support/non_regular_files.h"
#include "tests/support/without_chown.h"

namespace tessalum::test::conversion {
namespace {

// Runs export and import, and render and sheet where they write files, inside a temporary folder
// that starts with one font, SAMPLE.LCF. A test puts its inputs there, calls RunTool with paths
// made by Path, then compares the exit code, the error text built by Failure and what the folder
// holds afterwards. Fonts that were written are mostly read back with the rig's decoders and
// compared by glyph. The EntryCount checks start from that one sample file, so a file added to a
// test's setup changes the number it expects; a scratch file left behind shows up the same way.
class CommandsTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so a test that overwrites or links the sample
  // does not affect the next one.
  void SetUp() override { folder.Write("SAMPLE.LCF", LcfBytesOf(SampleStore())); }
  std::string Path(const std::string& name) const { return folder.Host(name); }
  // The complete standard error of a failed run, line end included. Most tests compare it for
  // equality, so an extra warning makes them fail too.
  std::string Failure(const std::string& name, const std::string& problem) const {
    return "tessalum: " + Path(name) + ": " + problem + "\n";
  }
  // Every command that writes a file, each replacing "out" with --force (import from in.flf).
  std::vector<std::vector<std::string>> ForcedCommands() const {
    // Calling this adds in.flf to the folder as a side effect. The font draws only 'A', which is
    // enough: an import with none of the 78 characters is refused.
    folder.Write("in.flf", FlfText("$ 1 1 2 -1 0", 1, {{'A', {"A@@"}}}));
    // The four commands share the output name 'out', so a caller has to write that file afresh
    // before each run if it wants to see an old file replaced.
    return {
        {"export", Path("SAMPLE.LCF"), "--flf", Path("out"), "--force"},
        {"import", Path("in.flf"), Path("out"), "--force"},
        {"render", Path("SAMPLE.LCF"), "--ans", Path("out"), "--force", "A"},
        {"sheet", Path("SAMPLE.LCF"), "--png", Path("out"), "--force"},
    };
  }

  TempFolder folder;
};

// args[0] must be the command's name, because the expected pointer to the help is built from it.
// The loop passes the arguments on as written, '@' included, and the problems quote them in that
// form; the errors are found from the arguments alone.
struct UsageCase {
  std::vector<std::string> args;  // "@NAME" stands for the file NAME in the folder
  std::string problem;
};

TEST_F(CommandsTest, UsageErrorsExitTwoAndPointToTheHelp) {
  // Some rows differ by one detail. '--flf' at the end has no value at all, whereas '--tdf=' has
  // an empty one, and the messages differ. 'THIRTEENCHARS' has 13 characters, one over the limit.
  // The name with a tab is short enough but not printable, and the message shows the tab as
  // backslash and t.
  const std::vector<UsageCase> cases = {
      {{"export"}, "export needs the font file to read (FONT.LCF)"},
      {{"export", "@SAMPLE.LCF"}, "export needs an output: --flf OUT.flf, --tdf OUT.tdf or both"},
      {{"export", "@SAMPLE.LCF", "@MORE.LCF", "--flf", "@o.flf"}, "export reads one font file, not '@MORE.LCF' as well"},
      {{"export", "@SAMPLE.LCF", "--flf"}, "option '--flf' needs a value"},
      {{"export", "@SAMPLE.LCF", "--tdf="}, "option '--tdf' needs a file name"},
      {{"export", "@SAMPLE.LCF", "--flf", "@a.flf", "--flf=@b.flf"}, "option '--flf' is given twice"},
      {{"export", "@SAMPLE.LCF", "--flf", "@o.x", "--tdf", "@o.x"}, "--flf and --tdf name the same file '@o.x'"},
      {{"export", "@SAMPLE.LCF", "--png", "@o.png"}, "unknown option '--png'"},
      {{"export", "@SAMPLE.LCF", "--flf", "@o.flf", "--forced"}, "unknown option '--forced'"},
      {{"export", "@SAMPLE.LCF", "--tdf", "@o.tdf", "--space", "2"}, "option '--space' belongs to --flf, which is not given"},
      {{"export", "@SAMPLE.LCF", "--flf", "@o.flf", "--name=N"}, "option '--name' belongs to --tdf, which is not given"},
      {{"export", "@SAMPLE.LCF", "--tdf", "@o.tdf", "--spacing", "101"},
       "option '--spacing' needs a whole number from 0 to 100, not '101'"},
      {{"export", "@SAMPLE.LCF", "--tdf", "@o.tdf", "--name", "THIRTEENCHARS"},
       "option '--name' takes 1 to 12 printable ASCII characters, not 'THIRTEENCHARS'"},
      {{"export", "@SAMPLE.LCF", "--tdf", "@o.tdf", "--name="}, "option '--name' takes 1 to 12 printable ASCII characters, not ''"},
      {{"export", "@SAMPLE.LCF", "--tdf", "@o.tdf", "--name", "Tab\there"},
       "option '--name' takes 1 to 12 printable ASCII characters, not 'Tab\\there'"},
      {{"import"}, "import needs the font to read (IN.flf or IN.tdf) and the font file to write (OUT.LCF)"},
      {{"import", "@in.flf"}, "import needs the font file to write (OUT.LCF) after '@in.flf'"},
      {{"import", "@in.flf", "@OUT.LCF", "@THIRD"}, "import reads one font into one font file, not '@THIRD' as well"},
      {{"import", "@in.flf", "@OUT.LCF", "--tdf", "@x"}, "unknown option '--tdf'"},
      {{"import", "-f", "@in.flf", "@OUT.LCF"}, "unknown option '-f'"},
  };
  for (const UsageCase& usage : cases) {
    SCOPED_TRACE(usage.args[0] + " " + usage.problem);
    const CommandRun run = RunTool(usage.args);
    EXPECT_EQ(run.code, kExitUsage);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "tessalum: " + usage.problem + "\nTry 'tessalum " + usage.args[0] + " --help'.\n");
  }
  // The one entry is SAMPLE.LCF from SetUp.
  EXPECT_EQ(folder.EntryCount(), 1u) << "no file was written";
}

TEST_F(CommandsTest, HelpGoesToStandardOutput) {
  // In the second list -h stands before the unknown option, so the help is shown and --bogus is
  // not reported.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"export", "--help"}, {"export", Path("SAMPLE.LCF"), "-h", "--bogus"}, {"import", "--help"}, {"import", "-h"}}) {
    const CommandRun run = RunTool(args);
    EXPECT_EQ(run.code, kExitSuccess);
    EXPECT_TRUE(run.out.starts_with("Usage: tessalum " + args[0] + " ")) << run.out;
    EXPECT_NE(run.out.find("--force"), std::string::npos);
    EXPECT_EQ(run.err, "");
  }
}

TEST_F(CommandsTest, ExistingOutputsAreKeptWithoutForce) {
  folder.Write("old.tdf", "old");
  // One output in the way: neither is written.
  CommandRun run = RunTool({"export", Path("SAMPLE.LCF"), "--flf", Path("new.flf"), "--tdf", Path("old.tdf")});
  EXPECT_EQ(run.code, kExitFailure);
  EXPECT_EQ(run.err, Failure("old.tdf", "the file exists (--force replaces it)"));
  EXPECT_EQ(folder.Read("old.tdf"), "old");
  EXPECT_FALSE(folder.Exists("new.flf"));

  // --force stands before the font here and after the outputs elsewhere: its place among the
  // arguments does not matter. The new.flf written by this run is the input of the imports below,
  // so the order of the runs counts.
  run = RunTool({"export", "--force", Path("SAMPLE.LCF"), "--flf", Path("new.flf"), "--tdf", Path("old.tdf")});
  EXPECT_EQ(run.code, kExitSuccess) << run.err;
  EXPECT_TRUE(folder.Read("old.tdf").starts_with(kTdfSignature));
  EXPECT_TRUE(folder.Read("new.flf").starts_with("flf2a"));

  folder.Write("OLD.LCF", "old font");
  run = RunTool({"import", Path("new.flf"), Path("OLD.LCF")});
  EXPECT_EQ(run.code, kExitFailure);
  EXPECT_EQ(run.err, Failure("OLD.LCF", "the file exists (--force replaces it)"));
  EXPECT_EQ(folder.Read("OLD.LCF"), "old font");
  // new.tdf was not written by any run above. --force gives leave to replace the output, and the
  // old font must survive when there is nothing to replace it with.
  run = RunTool({"import", Path("new.tdf"), Path("OLD.LCF"), "--force"});
  EXPECT_EQ(run.code, kExitFailure) << "a missing input is not forced";
  EXPECT_EQ(run.err, Failure("new.tdf", "No such file or directory"));
  EXPECT_EQ(folder.Read("OLD.LCF"), "old font");
  run = RunTool({"import", Path("new.flf"), Path("OLD.LCF"), "--force"});
  EXPECT_EQ(run.code, kExitSuccess) << run.err;
  EXPECT_EQ(folder.Read("OLD.LCF").size(), kLcfFileBytes);
  // The four are SAMPLE.LCF, old.tdf, new.flf and OLD.LCF.
  EXPECT_EQ(folder.EntryCount(), 4u) << "no scratch file is left";
}

TEST_F(CommandsTest, TheInputsFormatIsToldByItsContents) {
  // The extensions are swapped on purpose: figlet.tdf holds the FIGlet font and thedraw.flf the
  // TheDraw-style one. A reader that went by the name would fail on both.
  ASSERT_EQ(RunTool({"export", Path("SAMPLE.LCF"), "--flf", Path("figlet.tdf"), "--tdf", Path("thedraw.flf")}).code,
            kExitSuccess);
  EXPECT_EQ(RunTool({"import", Path("figlet.tdf"), Path("A.LCF")}).code, kExitSuccess);
  EXPECT_EQ(RunTool({"import", Path("thedraw.flf"), Path("B.LCF")}).code, kExitSuccess);
  // Through FIGlet only the characters shown and the glyph sizes are compared, colours aside. The
  // TheDraw-style route on the next line has to give back equal glyphs.
  ExpectSameCharacters(CutLcfFont(SampleStore()), CutLcfFont(StoreOfLcf(folder.Read("A.LCF"))));
  EXPECT_EQ(CutLcfFont(SampleStore()).glyphs, CutLcfFont(StoreOfLcf(folder.Read("B.LCF"))).glyphs);

  // The zip bytes need their length of 8, since a plain literal would end at its first zero. The
  // byte order mark is a literal of its own because the 'f' after it is a hex digit and would be
  // read into the last escape. That row's error is about missing characters, so the mark itself
  // does not stop the font from being recognised. In the last row '?' is not one of the 78
  // characters and 'b' holds only hard blanks, so nothing is left to import.
  const std::vector<std::pair<std::string, std::string>> others = {
      {std::string("PK\x03\x04\x14\0\0\0", 8), "the zip archive is damaged: its directory cannot be read"},
      {"", "the file is empty, not a FIGlet or TheDraw-style font"},
      {"hello\n", "not a FIGlet font (\"flf2a\") or a TheDraw-style font (\"TheDraw FONTS file\")"},
      {"\xEF\xBB\xBF"
       "flf2a$ 1 1 2 -1 0\n",
       "the file ends before the FIGcharacter of code 32: a FIGlet font holds every code from 32 to 126"},
      {LcfBytesOf(SampleStore()), "not a FIGlet font (\"flf2a\") or a TheDraw-style font (\"TheDraw FONTS file\")"},
      {FlfText("$ 1 1 3 -1 0", 1, {{'?', {"?@@"}}, {'b', {" $ @@"}}}),
       "it holds none of the 78 characters of a font (A-Z, a-z, 0-9 and .,;:!#$%&*-+=[]\\)"},
  };
  for (const auto& [bytes, problem] : others) {
    SCOPED_TRACE(problem);
    // Each case overwrites the same input. The output needs no --force, because none of these runs
    // may create it.
    folder.Write("in.flf", bytes);
    const CommandRun run = RunTool({"import", Path("in.flf"), Path("OUT.LCF")});
    EXPECT_EQ(run.code, kExitFailure);
    EXPECT_EQ(run.err, Failure("in.flf", problem));
    EXPECT_FALSE(folder.Exists("OUT.LCF"));
  }
}

// Import keeps what fits and says what it left, a line for each kind of loss; --strict makes a
// character code page 437 cannot show an error, --approximate puts its look-alike in place. Export
// takes the font's characters the same way, with the same words.
TEST_F(CommandsTest, ImportAndExportKeepWhatFitsAndSayWhatTheyLeft) {
  // Fifteen rows, one more than the 14 a font file's glyph can have, so the lowest row is cut. The
  // second '@' added to the last row is FIGlet's mark for the end of a character.
  std::vector<std::string> tall(15, "▓@");
  tall.back() += "@";
  std::vector<std::string> margin(15, "▓@");
  // The fifteenth row is blank here, so the same cut loses no visible cell and the warning about
  // lost cells must not appear.
  margin[14] = " @@";
  // 'A' can be kept whole, while 'q' has a snowman in row 2, column 2, which code page 437 lacks.
  const std::string snow = FlfText("$ 2 2 8 -1 0", 2, {{'A', {"ab@", "cd@@"}}, {'q', {"ab@", "a☃@@"}}});
  // The rounded corners of 'A' have look-alikes and the snowman of 'q' has none, so with
  // --approximate one character is changed and the other is still left out.
  const std::string round = FlfText("$ 2 2 8 -1 0", 2, {{'A', {"╭╮@", "╰╯@@"}}, {'q', {"ab@", "a☃@@"}}});
  // Both numbers are 0 because of the test font: FlfText gives a space that is not in its map
  // empty rows, so it is 0 columns wide, and the glyphs are set touching.
  const std::string space =
      "the font's letters stand 0 columns apart and its space is 0 columns wide, which a font file does not keep: "
      "render --spacing 0 --space 0 draws the imported font so";
  struct Case {
    const char* name;
    std::string font;
    std::vector<std::string> options;
    int code;
    std::vector<std::string> warnings;  // or the failure
    std::string shown;                  // what 'A' shows afterwards, row by row
  };
  const std::string snowReason = "'q' (character 'q', row 2, column 2: U+2603 has no code page 437 glyph)";
  // A warning such as '15 x 1, 1 cell lost' gives the height before the width. In the last row the
  // additional 1 at the end of the header is FIGlet's print direction, right to left. For the row
  // that fails, the warnings field holds the failure's text instead.
  const std::vector<Case> cases = {
      {"visible cells cut", FlfText("$ 15 15 20 -1 0", 15, {{'A', tall}, {'i', tall}}), {}, kExitSuccess, {"cut to 14 x 16, losing visible cells: 'A' 15 x 1, 1 cell lost, 'i' 15 x 1, 1 cell lost"}, "▓"},
      {"only a blank margin cut", FlfText("$ 15 15 20 -1 0", 15, {{'A', margin}}), {}, kExitSuccess, {space}, "▓"},
      {"unshowable left out", snow, {}, kExitSuccess, {"left out 1 of the 78 characters (--approximate puts look-alikes in place where it has them): " + snowReason, space}, "ab"},
      {"unshowable refused", snow, {"--strict"}, kExitFailure, {"1 of the 78 characters cannot be kept (--strict): " + snowReason}, ""},
      {"look-alikes", round, {"--approximate"}, kExitSuccess, {"left out 1 of the 78 characters (--approximate puts look-alikes in place where it has them): " + snowReason, space, "look-alikes put in place of what code page 437 cannot show: ╭ as ┌, ╮ as ┐, ╯ as ┘, ╰ as └"}, "┌┐"},
      {"right to left", FlfText("$ 2 2 8 -1 0 1", 2, {{'A', {"ab@", "cd@@"}}}), {}, kExitSuccess, {space, "the font is printed right to left; render prints the imported font left to right"}, "ab"},
  };
  // The same table serves both commands, since both read the font in the same way. Only the
  // output's format and the two lines filtered out below differ.
  for (const bool exporting : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(exporting ? "export: " : "import: ") + c.name);
      folder.Write("in.flf", c.font);
      const std::string out = exporting ? "out.flf" : "OUT.LCF";
      std::vector<std::string> args = exporting ? std::vector<std::string>{"export", Path("in.flf"), "--flf", Path(out)}
                                                : std::vector<std::string>{"import", Path("in.flf"), Path(out)};
      args.push_back("--force");
      args.insert(args.end(), c.options.begin(), c.options.end());
      const CommandRun run = RunTool(args);
      EXPECT_EQ(run.code, c.code);
      std::string expected;
      // How render draws the font file import makes is no word of export's, which writes the font's
      // spacing, space and direction itself.
      const std::string rightToLeft = "the font is printed right to left; render prints the imported font left to right";
      // The lines are joined in the table's order and compared as one text, so the order of the
      // warnings is checked as well. For a run that should fail, the line is expected without the
      // word 'warning'.
      for (const std::string& line : c.warnings)
        if (!exporting || (line != space && line != rightToLeft))
          expected += c.code == kExitSuccess ? "tessalum: warning: " + Path("in.flf") + ": " + line + "\n" : Failure("in.flf", line);
      EXPECT_EQ(run.err, expected);
      if (c.code != kExitSuccess) {
        EXPECT_FALSE(folder.Exists(out));
        continue;
      }
      ImportedFont exported;
      if (exporting) {
        ASSERT_EQ(ImportedOf(BytesOf(folder.Read(out)), exported), "");
      }
      // An exported FIGlet font comes back through the import reader and an imported one through
      // the font file decoder, so that one set of checks serves both.
      const GlyphFont font = exporting ? exported.font : CutLcfFont(StoreOfLcf(folder.Read(out)));
      ASSERT_NE(font.Find(U'A'), nullptr);
      // Only the top row of 'A' is compared: for the glyph 'ab' over 'cd' the expected text is
      // 'ab'.
      EXPECT_EQ(RowsShown(*font.Find(U'A')).front(), c.shown);
      EXPECT_EQ(font.Find(U'q'), nullptr) << "a character left out is not in the font written";
      // Without this the output of one case would still be there when a later case checks that a
      // refused run wrote nothing.
      std::filesystem::remove(Path(out));
    }
  }
}

TEST_F(CommandsTest, ExportWarnsOfChangedCodesAndTallGlyphs) {
  FontStore store;
  store.images.fill(kBlankCell);
  // The note is code 13 in code page 437, the byte that ends a row in a TheDraw-style glyph, so it
  // cannot be written as a cell.
  Paint(store, 'n', 0, 0, U"♪", 0x1E);
  // Row 13 is the lowest row of an image. With the note in row 0 the font spans rows 0 to 13,
  // which gives the 14 rows of the second warning, above the 12 it speaks of.
  Paint(store, 'l', 13, 0, U"█", 0x1E);
  folder.Write("NOTE.LCF", LcfBytesOf(store));
  const CommandRun run = RunTool({"export", Path("NOTE.LCF"), "--tdf", Path("note.tdf")});
  EXPECT_EQ(run.code, kExitSuccess);
  EXPECT_EQ(run.err, "tessalum: warning: " + Path("note.tdf") +
                         ": character 'n': code 13 (a note) ends a row in this format, so its cells of that code are "
                         "written as code 14 (a double note)\n"
                         "tessalum: warning: " +
                         Path("note.tdf") +
                         ": the glyphs are 14 rows high; TheDraw-style editors may show no more than 12\n");
  EXPECT_TRUE(folder.Exists("note.tdf"));
}

TEST_F(CommandsTest, ExportFailuresWriteNothing) {
  FontStore blank;
  blank.images.fill(kBlankCell);
  // The flag alone marks the slot as stored. Export must judge by the cells, otherwise it would
  // write a font that shows nothing.
  blank.Flag(3) = -1;  // stored, but nothing visible
  folder.Write("BLANK.LCF", LcfBytesOf(blank));
  folder.Write("SHORT.LCF", "TESSALUM");
  // Each case is run with two outputs, and the message names the input, not an output. SHORT.LCF
  // holds the 8 letters of its text, hence '8 bytes' in its problem.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"BLANK.LCF", "no stored character has a visible cell: there is nothing to export"},
      {"SHORT.LCF", "not a font file: 8 bytes, a font file has 35112; nor is it a FIGlet, TOIlet or TheDraw-style font"},
      {"MISSING.LCF", "No such file or directory"},
  };
  for (const auto& [name, problem] : cases) {
    const CommandRun run = RunTool({"export", Path(name), "--flf", Path("o.flf"), "--tdf", Path("o.tdf")});
    EXPECT_EQ(run.code, kExitFailure);
    EXPECT_EQ(run.err, Failure(name, problem));
  }
  const CommandRun run = RunTool({"export", Path("SAMPLE.LCF"), "--flf", Path("no/such/folder.flf")});
  EXPECT_EQ(run.code, kExitFailure);
  EXPECT_EQ(run.err, Failure("no/such/folder.flf", "No such file or directory"));
  // The three are SAMPLE.LCF, BLANK.LCF and SHORT.LCF; neither o.flf nor o.tdf may have been made.
  EXPECT_EQ(folder.EntryCount(), 3u);
}

TEST_F(CommandsTest, OnlyRegularFilesAreReplacedAndLinksAreFollowed) {
  namespace fs = std::filesystem;
  const NonRegularFiles nonRegular(folder.path);
  // This export is the input for the import runs below, so it must succeed before the cases mean
  // anything.
  ASSERT_EQ(RunTool({"export", Path("SAMPLE.LCF"), "--flf", Path("sample.flf")}).code, kExitSuccess);
  folder.Write("FONTS/OLD.LCF", "old font");
  folder.Write("FONTS/old.tdf", "old tdf");
  // A relative link target is resolved from the link's own folder, so these lead into FONTS
  // whatever the working directory is. The same text is compared at the end to show that the links
  // were not rewritten.
  fs::create_symlink("FONTS/OLD.LCF", Path("font.lnk"));
  fs::create_symlink("FONTS/old.tdf", Path("tdf.lnk"));
  struct Case {
    std::string name;
    std::string problem;  // with --force too; empty: the link's target exists
  };
  std::vector<Case> cases = {
      {"idle.fifo", "is a FIFO, not a regular file"},
      {"listen.sock", "is a socket, not a regular file"},
      {"folder.dir", "is a directory, not a regular file"},
      {"dangling.lnk", "is a symbolic link to a file that does not exist"},
      {"to-fifo.lnk", "is a symbolic link to a FIFO, not to a regular file"},
  };
  // The device file is not there in every run, so its case joins only when the helper reports one.
  if (nonRegular.HasDevice()) cases.push_back({"null.dev", "is a device, not a regular file"});
  for (const Case& c : cases) {
    // symlink_status looks at the link itself and not at its target, so a link that had been
    // replaced by a plain file would show as a changed type.
    const fs::file_type type = fs::symlink_status(Path(c.name)).type();
    // The expected problem is the same for both values: these entries are refused for what they
    // are, so the message that offers --force must not appear.
    for (bool force : {false, true}) {
      SCOPED_TRACE(c.name + (force ? " with --force" : ""));
      std::vector<std::string> exportArgs = {"export", Path("SAMPLE.LCF"), "--tdf", Path(c.name)};
      std::vector<std::string> importArgs = {"import", Path("sample.flf"), Path(c.name)};
      if (force) {
        exportArgs.push_back("--force");
        importArgs.push_back("--force");
      }
      for (const std::vector<std::string>& args : {exportArgs, importArgs}) {
        const CommandRun run = RunTool(args);
        EXPECT_EQ(run.code, kExitFailure);
        EXPECT_EQ(run.err, Failure(c.name, c.problem));
        EXPECT_EQ(fs::symlink_status(Path(c.name)).type(), type) << "left as it was";
      }
    }
  }
  EXPECT_FALSE(folder.Exists("no-such-file")) << "a dangling link's target is not made";

  // A link to a font: kept without --force; with it the font it leads to is replaced, the link stays.
  CommandRun run = RunTool({"import", Path("sample.flf"), Path("font.lnk")});
  EXPECT_EQ(run.err, Failure("font.lnk", "the file exists (--force replaces it)"));
  run = RunTool({"export", Path("SAMPLE.LCF"), "--tdf", Path("tdf.lnk")});
  EXPECT_EQ(run.err, Failure("tdf.lnk", "the file exists (--force replaces it)"));
  EXPECT_EQ(folder.Read("FONTS/OLD.LCF"), "old font");
  EXPECT_EQ(folder.Read("FONTS/old.tdf"), "old tdf");
  ASSERT_EQ(RunTool({"import", Path("sample.flf"), Path("font.lnk"), "--force"}).code, kExitSuccess);
  ASSERT_EQ(RunTool({"export", Path("SAMPLE.LCF"), "--tdf", Path("tdf.lnk"), "--force"}).code, kExitSuccess);
  EXPECT_EQ(folder.Read("FONTS/OLD.LCF").size(), kLcfFileBytes);
  EXPECT_TRUE(folder.Read("FONTS/old.tdf").starts_with(kTdfSignature));
  EXPECT_EQ(fs::read_symlink(Path("font.lnk")), "FONTS/OLD.LCF");
  EXPECT_EQ(fs::read_symlink(Path("tdf.lnk")), "FONTS/old.tdf");
  // The count is taken in FONTS, where the replaced files lie, and not in the folder that holds
  // the links.
  EXPECT_EQ(folder.EntryCount("FONTS"), 2u) << "no scratch file is left";
}

// No command's output replaces its input, whatever the spelling (a link, "./"), --force or not, and
// two outputs that are one file are refused before either is written: the font stays as it was and
// nothing new is left in the folder. "@NAME" stands for the file NAME in the folder, "@./NAME" for
// another spelling of it.
TEST_F(CommandsTest, NoOutputReplacesAnInputAndNoTwoOutputsAreOneFile) {
  namespace fs = std::filesystem;
  folder.Write("in.flf", FlfText("$ 1 1 2 -1 0", 1, {{'A', {"A@@"}}}));
  fs::create_symlink("SAMPLE.LCF", Path("sample.lnk"));
  folder.Write("old.out", "old");
  const std::string overInput = "is the file being read (an output never replaces its input, --force or not)";
  // An empty at makes the expected text start with 'tessalum: ', the form of a usage error;
  // otherwise it starts with the expanded output name. Render and sheet report two outputs that
  // are one file as a usage error, and export as a failure that names the second output.
  struct Case {
    std::vector<std::string> args;
    std::string at;  // the name the failure names; empty for a usage error
    std::string problem;
  };
  const std::vector<Case> cases = {
      {{"render", "@SAMPLE.LCF", "--png", "@SAMPLE.LCF", "--force", "Hi"}, "@SAMPLE.LCF", overInput},
      {{"render", "@SAMPLE.LCF", "--ans", "@./SAMPLE.LCF", "--force", "Hi"}, "@./SAMPLE.LCF", overInput},
      {{"render", "@SAMPLE.LCF", "--ans", "@sample.lnk", "--force", "Hi"}, "@sample.lnk", overInput},
      {{"sheet", "@SAMPLE.LCF", "@SAMPLE.LCF", "--force"}, "@SAMPLE.LCF", overInput},
      {{"sheet", "@SAMPLE.LCF", "--ans", "@./SAMPLE.LCF", "--force"}, "@./SAMPLE.LCF", overInput},
      {{"export", "@SAMPLE.LCF", "--flf", "@./SAMPLE.LCF", "--force"}, "@./SAMPLE.LCF", overInput},
      {{"export", "@SAMPLE.LCF", "--tdf", "@sample.lnk", "--force"}, "@sample.lnk", overInput},
      {{"import", "@in.flf", "@./in.flf", "--force"}, "@./in.flf", overInput},
      {{"render", "@SAMPLE.LCF", "--png", "@a.out", "--ans", "@./a.out", "Hi"}, "", "--ans '@./a.out' and --png '@a.out' name the same file"},
      {{"render", "@SAMPLE.LCF", "--png", "@old.out", "--ans", "@./old.out", "--force", "Hi"}, "", "--ans '@./old.out' and --png '@old.out' name the same file"},
      {{"sheet", "@SAMPLE.LCF", "--png", "@a.out", "--ans", "@./a.out"}, "", "--ans '@./a.out' and --png '@a.out' name the same file"},
      {{"export", "@SAMPLE.LCF", "--flf", "@e.out", "--tdf", "@./e.out"}, "@./e.out", "is the same file as the --flf output '@e.out'"},
  };
  // Each '@' becomes the folder's path and a slash, so '@./a.out' turns into a path with '/./' in
  // it, another spelling of the same file. The loop is needed because some messages quote two
  // names.
  const auto expand = [this](std::string text) {
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + 1))
      text.replace(at, 1, folder.path + "/");
    return text;
  };
  const std::string sample = folder.Read("SAMPLE.LCF");
  for (const Case& c : cases) {
    std::vector<std::string> args;
    for (const std::string& arg : c.args) args.push_back(expand(arg));
    // The trace reads args[3], so a row needs at least four arguments.
    SCOPED_TRACE(args[0] + " " + args[2] + " " + args[3]);
    const CommandRun run = RunTool(args);
    // The table mixes usage errors and failures, which have different exit codes, so the check is
    // only that the run did not succeed.
    EXPECT_NE(run.code, kExitSuccess);
    const std::string expected = (c.at.empty() ? "tessalum" : expand(c.at)) + ": " + expand(c.problem);
    // A search and not an equality, because a usage error goes on with the pointer to the help
    // after this text.
    EXPECT_NE(run.err.find(expected), std::string::npos) << run.err;
    EXPECT_EQ(folder.Read("SAMPLE.LCF"), sample);
    EXPECT_EQ(folder.Read("old.out"), "old");
    EXPECT_TRUE(fs::is_symlink(Path("sample.lnk")));
    // The four are SAMPLE.LCF, in.flf, sample.lnk and old.out.
    EXPECT_EQ(folder.EntryCount(), 4u) << "nothing is written";
  }
}

// A file --force replaces keeps its permission bits, and its owner and group where the process may
// give them, for every command that writes one.
TEST_F(CommandsTest, ForceKeepsTheReplacedFilesModeAndOwner) {
  // Only root may give a file to another owner. For other users the file keeps the owner it was
  // made with, and the comparisons of before and after still hold.
  const bool mayChown = geteuid() == 0;
  struct Case {
    mode_t mode;
    uid_t owner;
    gid_t group;
  };
  // The mode 0444 has no write bit, yet the run must succeed: the file is replaced by a new one,
  // not written into. The owner and the group change separately in the last two rows, so that one
  // cannot stand in for the other.
  const std::vector<Case> modes = {{0600, 65534, 65534}, {0444, 0, 0}, {0640, 0, 65534}, {0755, 65534, 0}};
  for (const std::vector<std::string>& command : ForcedCommands()) {
    for (const Case& c : modes) {
      // The mode is printed in decimal, so 0600 shows as 384 in a failure's trace.
      SCOPED_TRACE(command[0] + " over a file of mode " + std::to_string(c.mode));
      folder.Write("out", "old");
      ASSERT_EQ(chmod(Path("out").c_str(), c.mode), 0);
      if (mayChown) {
        ASSERT_EQ(chown(Path("out").c_str(), c.owner, c.group), 0);
      }
      struct stat before {};
      ASSERT_EQ(stat(Path("out").c_str(), &before), 0);
      const CommandRun run = RunTool(command);
      ASSERT_EQ(run.code, kExitSuccess) << run.err;
      struct stat after {};
      ASSERT_EQ(stat(Path("out").c_str(), &after), 0);
      // A different inode shows that a new file took the name. That is why the mode and the owner
      // need checking at all: a file written in place would have kept them anyway.
      EXPECT_NE(after.st_ino, before.st_ino) << "replaced";
      // The mask keeps the set-ID and sticky bits beside the nine permission bits, so a bit added
      // by the replacement would be noticed too.
      EXPECT_EQ(after.st_mode & 07777, c.mode);
      EXPECT_EQ(after.st_uid, before.st_uid);
      EXPECT_EQ(after.st_gid, before.st_gid);
    }
  }
}

// A set-ID bit of the replaced file goes only with its owner or group: where the process may not give
// them, the output is its own and has neither bit.
TEST_F(CommandsTest, ForceKeepsASetIdBitOnlyWithItsOwner) {
  if (geteuid() != 0) GTEST_SKIP() << "the replaced file must belong to another user";
  for (const std::vector<std::string>& command : ForcedCommands())
    for (const bool mayChown : {true, false}) {
      SCOPED_TRACE(command[0] + (mayChown ? "" : ", chown not allowed"));
      folder.Write("out", "old");
      // The owner is set before the mode because a chown can clear the set-ID bits; in the other
      // order the file might start without the bits under test.
      ASSERT_EQ(chown(Path("out").c_str(), 65534, 65534), 0);
      ASSERT_EQ(chmod(Path("out").c_str(), 06755), 0);
      // The restriction has to cover the run alone. It is lifted straight after it, since the next
      // turn of the loop calls chown itself to prepare its file.
      std::optional<WithoutChown> withoutChown;
      if (!mayChown) withoutChown.emplace();
      const CommandRun run = RunTool(command);
      withoutChown.reset();
      ASSERT_EQ(run.code, kExitSuccess) << run.err;
      struct stat after {};
      ASSERT_EQ(stat(Path("out").c_str(), &after), 0);
      // A set-ID bit makes a program run with the identity of the file's owner or group, so it
      // would mean something else under a new owner. With chown allowed 06755 is kept; without it
      // the 06000 part goes and 0755 remains.
      EXPECT_EQ(after.st_mode & 07777, mayChown ? 06755u : 0755u);
      EXPECT_EQ(after.st_uid, mayChown ? uid_t{65534} : geteuid());
      EXPECT_EQ(after.st_gid, mayChown ? gid_t{65534} : getegid());
    }
}

// The outputs are written as a set: when the second cannot be written, the first is not either,
// and a file it would have replaced is kept.
TEST_F(CommandsTest, ExportWritesAllItsOutputsOrNone) {
  folder.Write("old.flf", "old");
  const std::string missing = Failure("no/such.tdf", "No such file or directory");
  // In the first three rows the first output could be written and only the second fails, so an
  // export that wrote them one after the other would leave new.flf behind or lose the old font.
  // The problem names the path as it was given, with its './', which is why Failure gets that
  // spelling.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--flf", Path("new.flf"), "--tdf", Path("no/such.tdf")}, missing},
      {{"--force", "--flf", Path("new.flf"), "--tdf", Path("no/such.tdf")}, missing},
      {{"--force", "--flf", Path("old.flf"), "--tdf", Path("no/such.tdf")}, missing},
      // Two names of one new file: refused before either is written, --force or not.
      {{"--flf", Path("new.flf"), "--tdf", folder.path + "/./new.flf"},
       Failure("./new.flf", "is the same file as the --flf output '" + Path("new.flf") + "'")},
      {{"--force", "--flf", Path("new.flf"), "--tdf", folder.path + "/./new.flf"},
       Failure("./new.flf", "is the same file as the --flf output '" + Path("new.flf") + "'")},
      {{"--force", "--flf", Path("old.flf"), "--tdf", folder.path + "/./old.flf"},
       Failure("./old.flf", "is the same file as the --flf output '" + Path("old.flf") + "'")},
  };
  for (const auto& [outputs, failure] : cases) {
    std::vector<std::string> args = {"export", Path("SAMPLE.LCF")};
    args.insert(args.end(), outputs.begin(), outputs.end());
    const CommandRun run = RunTool(args);
    EXPECT_EQ(run.code, kExitFailure);
    EXPECT_EQ(run.err, failure);
    // Checked in each case, also where old.flf is not an output. The two entries counted below are
    // this file and SAMPLE.LCF.
    EXPECT_EQ(folder.Read("old.flf"), "old");
    EXPECT_FALSE(folder.Exists("new.flf"));
    EXPECT_EQ(folder.EntryCount(), 2u) << "no scratch file is left";
  }
}

// An output is never the file being read, whatever its name and --force or not; nor are two outputs
// one file.
TEST_F(CommandsTest, AnOutputIsNeverTheInput) {
  namespace fs = std::filesystem;
  ASSERT_EQ(RunTool({"export", Path("SAMPLE.LCF"), "--flf", Path("sample.flf")}).code, kExitSuccess);
  fs::create_symlink("SAMPLE.LCF", Path("link.lcf"));
  const std::string sample = folder.Read("SAMPLE.LCF");
  const std::string figlet = folder.Read("sample.flf");
  const std::string input = "is the file being read (an output never replaces its input, --force or not)";
  struct Case {
    std::vector<std::string> args;
    std::string failure;  // the output named, and why
  };
  // The third row reads through the link and writes to the file behind it, so the comparison has
  // to be of files and not of names. It has no --force and still gets this reason and not 'the
  // file exists', which shows that the check for the input comes first.
  const std::vector<Case> cases = {
      {{"export", Path("SAMPLE.LCF"), "--flf", Path("SAMPLE.LCF"), "--force"}, Failure("SAMPLE.LCF", input)},
      {{"export", Path("SAMPLE.LCF"), "--tdf", Path("link.lcf"), "--force"}, Failure("link.lcf", input)},
      {{"export", Path("link.lcf"), "--tdf", folder.path + "/./SAMPLE.LCF"}, "tessalum: " + folder.path + "/./SAMPLE.LCF: " + input + "\n"},
      {{"import", Path("sample.flf"), Path("sample.flf"), "--force"}, Failure("sample.flf", input)},
      {{"export", Path("SAMPLE.LCF"), "--flf", Path("sample.flf"), "--tdf", folder.path + "/./sample.flf", "--force"},
       "tessalum: " + folder.path + "/./sample.flf: is the same file as the --flf output '" + Path("sample.flf") + "'\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failure);
    const CommandRun run = RunTool(c.args);
    EXPECT_EQ(run.code, kExitFailure);
    EXPECT_EQ(run.err, c.failure);
    // The inputs are compared in full, because a run that failed after truncating or rewriting one
    // would still give the right message.
    EXPECT_EQ(folder.Read("SAMPLE.LCF"), sample);
    EXPECT_EQ(folder.Read("sample.flf"), figlet);
  }
}

// '-' reads standard input as the font to read and writes standard output as an output; the files
// among the outputs are written as usual.
TEST_F(CommandsTest, ADashIsStandardInputOrOutput) {
  const std::string sample = folder.Read("SAMPLE.LCF");
  ASSERT_EQ(RunTool({"export", Path("SAMPLE.LCF"), "--flf", Path("file.flf"), "--tdf", Path("file.tdf")}).code, kExitSuccess);
  // The FIGlet font goes to standard output while the other format goes to a file in the same run.
  CommandRun run = RunTool({"export", "-", "--flf", "-", "--tdf", Path("out.tdf")}, sample);
  ASSERT_EQ(run.code, kExitSuccess) << run.err;
  std::string figlet = folder.Read("file.flf");
  // The text replaced, 'from SAMPLE.LCF:', is 16 characters long. The source's name is the one
  // difference allowed between the two fonts.
  figlet.replace(figlet.find("from SAMPLE.LCF:"), 16, "from standard input:");
  EXPECT_EQ(run.out, figlet) << "the same FIGlet font, naming its source";
  ImportedFont fromFile;
  ImportedFont fromInput;
  ASSERT_EQ(ImportedOf(BytesOf(folder.Read("file.tdf")), fromFile), "");
  ASSERT_EQ(ImportedOf(BytesOf(folder.Read("out.tdf")), fromInput), "");
  // The glyphs are compared and not the bytes, because the fonts' names differ: the file export
  // takes its name from SAMPLE.LCF, while standard input gets the fixed one checked next.
  EXPECT_EQ(fromInput.font.glyphs, fromFile.font.glyphs);
  EXPECT_EQ(fromInput.font.name, "TESSALUM") << "standard input has no name to give";
  run = RunTool({"export", Path("SAMPLE.LCF"), "--tdf", "-"});
  EXPECT_EQ(run.out, folder.Read("file.tdf"));
  run = RunTool({"import", "-", "-"}, folder.Read("file.tdf"));
  ASSERT_EQ(run.code, kExitSuccess) << run.err;
  // The exact size shows that nothing but the font, no message or line end, went to standard
  // output.
  EXPECT_EQ(run.out.size(), kLcfFileBytes);
  EXPECT_EQ(VisibleGlyphs(CutLcfFont(StoreOfLcf(run.out))), VisibleGlyphs(CutLcfFont(SampleStore())));
  run = RunTool({"import", "-", Path("IN.LCF")}, "");
  EXPECT_EQ(run.code, kExitFailure);
  // The message names the input as '-', as it was given, so Failure, which puts the folder in
  // front, does not fit here.
  EXPECT_EQ(run.err, "tessalum: -: the file is empty, not a FIGlet or TheDraw-style font\n");
  EXPECT_EQ(run.out, "");
  EXPECT_FALSE(folder.Exists("IN.LCF"));
}

// The TheDraw-style font's letter spacing and name are the ones given, and read back so.
TEST_F(CommandsTest, ExportedSpacingAndNameAreKept) {
  ASSERT_EQ(RunTool({"export", Path("SAMPLE.LCF"), "--tdf", Path("given.tdf"), "--spacing=3", "--name", "My Font 2"}).code,
            kExitSuccess);
  ASSERT_EQ(RunTool({"export", Path("SAMPLE.LCF"), "--tdf", Path("default.tdf")}).code, kExitSuccess);
  // The second row gives the defaults for a font file: spacing 1 and the file's name without its
  // extension.
  const std::vector<std::tuple<std::string, int, std::string>> cases = {
      {"given.tdf", 3, "My Font 2"}, {"default.tdf", 1, "SAMPLE"}};
  for (const auto& [name, spacing, fontName] : cases) {
    ImportedFont font;
    ASSERT_EQ(ImportedOf(BytesOf(folder.Read(name)), font), "");
    EXPECT_EQ(font.font.letterSpacing, spacing);
    EXPECT_EQ(font.font.name, fontName);
    // The sample draws A, T, e, g, '.', W, # and 7, which makes eight. Its stored 'x' without a
    // visible cell and its erased 'y' must not be among them.
    EXPECT_EQ(VisibleGlyphs(font.font).size(), 8u);
  }
}

// A TheDraw-style font exported again keeps its own spacing and name unless others are given; any
// other font gets render's spacing and its file's name.
TEST_F(CommandsTest, TheDrawFontsKeepTheirSpacingAndName) {
  // The record is one row of two cells, each a code followed by its attribute, then the row end
  // and a closing zero. The length 6 is given because a plain literal would lose that zero. The
  // font declares the spacing 2 and the name 'Metal', neither of which is a default the other rows
  // show.
  folder.Write("metal.tdf", std::string(kTdfSignature) +
                                TdfFont(2, {{'A', Record(2, 1, std::string("\xDB\x1E\xDB\x1E\r\0", 6))}}, 0, "Metal", 2));
  folder.Write("slim.flf", FlfText("$ 1 1 3 -1 0", 1, {{'A', {"#@@"}}}));
  struct Case {
    std::vector<std::string> args;
    int spacing;
    std::string name;
  };
  // The first two rows use the same font, once with its own values and once with both overridden,
  // 0 being a spacing that must count as given. The FIGlet font has touching letters and so gets
  // 0, and the font file gets 1.
  const std::vector<Case> cases = {
      {{"export", Path("metal.tdf"), "--tdf", Path("out.tdf")}, 2, "Metal"},
      {{"export", Path("metal.tdf"), "--tdf", Path("out.tdf"), "--spacing", "0", "--name", "Other"}, 0, "Other"},
      {{"export", Path("slim.flf"), "--tdf", Path("out.tdf")}, 0, "slim"},
      {{"export", Path("SAMPLE.LCF"), "--tdf", Path("out.tdf")}, 1, "SAMPLE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[1]);
    std::vector<std::string> args = c.args;
    // All the cases write the same out.tdf, so from the second one on the file is already there.
    args.push_back("--force");
    const CommandRun run = RunTool(args);
    ASSERT_EQ(run.code, kExitSuccess) << run.err;
    GlyphFont font;
    ASSERT_EQ(DecodeTdfFont(BytesOf(folder.Read("out.tdf")), 1, font), "");
    EXPECT_EQ(font.letterSpacing, c.spacing);
    EXPECT_EQ(font.name, c.name);
  }
}

// A '&' cell the format would read back as TheDraw's marker is named with the cells changed.
TEST_F(CommandsTest, ExportNamesTheAmpersandCellsItChanges) {
  FontStore store = SampleStore();
  // The low byte 0x26 is '&' and the high byte its attribute, so this cell and the next are one
  // '&' in each of the two colours the warning speaks of. They are the 2 counted for 'A'.
  SetCell(store, 'A', 3, 4, 0x0D26);
  SetCell(store, 'A', 3, 5, 0x0026);
  folder.Write("AMP.LCF", LcfBytesOf(store));
  const CommandRun run = RunTool({"export", Path("AMP.LCF"), "--tdf", Path("amp.tdf")});
  ASSERT_EQ(run.code, kExitSuccess) << run.err;
  EXPECT_EQ(run.err, "tessalum: warning: " + Path("amp.tdf") +
                         ": a '&' cell in colour 0x00 or 0x0D reads back as TheDraw's '&' marker in this format, so those in "
                         "0x00 are written as blanks in 0x00 and those in 0x0D in 0x05: 'A' 2\n");
}

// A picture's rows without the blank rows above and below, the blank columns left of all of them and
// each row's trailing blanks: what two drawings must share to be the same picture.
std::vector<std::string> Trimmed(const std::string& text) {
  std::vector<std::string> rows;
  std::istringstream lines(text);
  // Trailing blanks go first, so that a row of blanks becomes empty and the two loops after this
  // can drop it by that test.
  for (std::string line; std::getline(lines, line);) rows.push_back(TrimRight(line));
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  while (!rows.empty() && rows.front().empty()) rows.erase(rows.begin());
  // The smallest indentation of the rows that are not empty. Indentations of 2 and 3 give 2, and
  // the second row keeps one blank, so the rows stay aligned with each other.
  std::size_t left = std::string::npos;
  for (const std::string& row : rows)
    if (!row.empty()) left = std::min(left, row.find_first_not_of(' '));
  // An empty row inside the picture is shorter than left, and substr throws when it starts beyond
  // the end; the min prevents that.
  for (std::string& row : rows) row = row.substr(std::min(left, row.size()));
  return rows;
}

// The render options an import's line names ("... render --spacing 0 --space 7 draws ...").
std::vector<std::string> NamedOptions(const std::string& err) {
  // The colon is part of the search so that the warning about direction, which has '; render
  // prints', is not taken for options. The 8 skipped below is the length of ': render'. From ':
  // render --spacing 0 --space 0 draws' come four words; an import that names no options gives an
  // empty list.
  const std::size_t start = err.find(": render");
  if (start == std::string::npos) return {};
  std::istringstream words(err.substr(start + 8, err.find(" draws", start) - start - 8));
  std::vector<std::string> options;
  for (std::string word; words >> word;) options.push_back(word);
  return options;
}

// The options import names draw the imported font as render draws its source: glyphs touching,
// one margin for all, glyphs of one width whose margins differ, a TheDraw-style font's declared
// widths and spacing.
TEST_F(CommandsTest, TheOptionsImportNamesDrawTheSourcesPicture) {
  struct Case {
    const char* name;
    std::string font;
    std::vector<std::string> options;
  };
  // Two rows, the first of two cells and the second of one, each cell a code and an attribute. The
  // glyph draws 2 columns, though its record below declares 4.
  const std::string wideA = std::string("\xDB\x07\xDB\x07\r\xDB\x07\r\0", 9);
  // How the options follow from the fonts: in the first the space is 7 hard blanks wide and the
  // letters touch. In the second the blank column on the right of each glyph already is the usual
  // gap, so no option is named. In the third all the glyphs are 3 wide with differing margins,
  // which one spacing cannot express, hence --fixed=3. In the last 2 undrawn columns and the
  // declared spacing of 2 make 4.
  const std::vector<Case> cases = {
      {"touching", FlfText("$ 2 2 8 -1 0", 2, {{' ', {"$$$$$$$@", "$$$$$$$@@"}}, {'A', {"/\\@", "||@@"}}, {'b', {"|@", "o@@"}}}), {"--spacing", "0", "--space", "7"}},
      {"one margin for all", FlfText("$ 2 2 8 -1 0", 2, {{' ', {"$$@", "$$@@"}}, {'A', {"/\\ @", "|| @@"}}, {'b', {"| @", "o @@"}}}), {}},
      {"one width for all", FlfText("$ 2 2 8 -1 0", 2, {{' ', {"$$$@", "$$$@@"}}, {'A', {"/\\ @", "|| @@"}}, {'i', {" i @", " i @@"}}, {'W', {"WWW@", "W W@@"}}}), {"--fixed=3", "--spacing", "0"}},
      {"declared widths", std::string(kTdfSignature) + TdfFont(2, {{'A', Record(4, 2, wideA)}, {'b', Record(4, 2, wideA)}}, 0, "W", 2), {"--spacing", "4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    folder.Write("in.fnt", c.font);
    const CommandRun imported = RunTool({"import", Path("in.fnt"), Path("IN.LCF"), "--force"});
    ASSERT_EQ(imported.code, kExitSuccess) << imported.err;
    const std::vector<std::string> options = NamedOptions(imported.err);
    EXPECT_EQ(options, c.options) << imported.err;
    // The texts use letters that some of the fonts lack, such as 'W' in the first, so both
    // renderings run with --skip-missing. Writing std::string here lets the text join the argument
    // list.
    for (const std::string text : {"Ab Ab", "bA iW"}) {
      std::vector<std::string> args = {"render", "--skip-missing", "--color=never"};
      args.insert(args.end(), options.begin(), options.end());
      args.insert(args.end(), {Path("IN.LCF"), text});
      const CommandRun ours = RunTool(args);
      // The source is drawn without any spacing options, so its own measures apply and serve as
      // the reference for the imported font.
      const CommandRun source = RunTool({"render", "--skip-missing", "--color=never", Path("in.fnt"), text});
      ASSERT_EQ(ours.code, kExitSuccess) << ours.err;
      EXPECT_EQ(Trimmed(ours.out), Trimmed(source.out)) << text;
    }
  }
}

// A TheDraw-style font exported again with its spacing and name comes out byte for byte, and import
// names the spacing with the render option that draws it.
TEST_F(CommandsTest, SpacingAndNameSurviveARoundTrip) {
  ASSERT_EQ(RunTool({"export", Path("SAMPLE.LCF"), "--tdf", Path("a.tdf"), "--spacing", "3", "--name", "Round"}).code,
            kExitSuccess);
  // The second export reads the first one's output and gets the same options, so whatever the
  // reader drops or the writer orders differently would show up in the byte comparison.
  const CommandRun again = RunTool({"export", Path("a.tdf"), "--tdf", Path("b.tdf"), "--spacing", "3", "--name", "Round"});
  ASSERT_EQ(again.code, kExitSuccess) << again.err;
  EXPECT_EQ(folder.Read("b.tdf"), folder.Read("a.tdf"));
  const CommandRun run = RunTool({"import", Path("a.tdf"), Path("BACK.LCF")});
  ASSERT_EQ(run.code, kExitSuccess) << run.err;
  EXPECT_NE(run.err.find("letters stand 3 columns apart"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("render --spacing 3"), std::string::npos) << run.err;
  // Both sides are reduced to the visible glyphs because the sample also stores an 'x' that shows
  // nothing and so has no counterpart in the exported font.
  EXPECT_EQ(VisibleGlyphs(CutLcfFont(StoreOfLcf(folder.Read("BACK.LCF")))), VisibleGlyphs(CutLcfFont(SampleStore())));
}

}  // namespace
}  // namespace tessalum::test::conversion
