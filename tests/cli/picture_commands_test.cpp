// render --ans/--png and sheet on the small test font: the ANSI art files compared byte for byte with
// files written by hand, the PNG decoded again, the sheet's layout read back from its ANSI art twin,
// and the outputs checked before anything is written.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/text/code_page_437.h"
#include "platform/text/utf8.h"
#include "tests/cli/ansi_art_reader.h"
#include "tests/cli/lcf_tool_rig.h"
#include "tests/support/decoded_png.h"

namespace tessalum::test::lcftools {
namespace {

std::string ExpectedFile(const std::string& name) {
  std::ifstream in(std::string(TESSALUM_SOURCE_DIR) + "/tests/cli/ansi_art/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The pictures are dated by SOURCE_DATE_EPOCH, so that the expected files can name the day.
class PictureTest : public LcfToolTest {
 protected:
  void SetUp() override { ::setenv("SOURCE_DATE_EPOCH", "0", 1); }
  void TearDown() override { ::unsetenv("SOURCE_DATE_EPOCH"); }
  std::string Font() { return WriteFont("SMALL.LCF", SmallFont()); }
  std::string Out(const std::string& name) { return folder.Host(name); }
  std::string Read(const std::string& name) { return folder.Read(name); }
};

TEST_F(PictureTest, RenderWritesAnsiArtAsWrittenByHand) {
  struct Case {
    std::vector<std::string> options;
    std::string text;
    const char* expected;
  };
  // Every row ends with CR LF (the pictures are narrower than 80 columns); the colours' pens, blanks keeping a black background's pen; the
  // rows that show nothing above and below left out.
  for (const Case& c : {Case{{}, "Ab", "render_ab.ans"}, Case{{"--cell-width", "9"}, "-c", "render_colours.ans"}}) {
    std::vector<std::string> args = {"render", "--ans", Out("out.ans"), "--force"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    args.insert(args.end(), {"--", Font(), c.text});
    const CommandRun run = RunTool(args);
    ASSERT_EQ(run.outcome.exitCode, kExitSuccess) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(Read("out.ans"), ExpectedFile(c.expected)) << c.expected;
  }
}

TEST_F(PictureTest, RenderAnsToStandardOutputAndTitle) {
  const CommandRun run = RunTool({"render", "--ans", "-", "--title", "Two", Font(), "Ab"});
  ASSERT_EQ(run.outcome.exitCode, kExitSuccess) << run.err;
  std::string expected = ExpectedFile("render_ab.ans");
  expected.replace(expected.size() - 128 + 7, 3, "Two");
  EXPECT_EQ(run.out, expected);
}

TEST_F(PictureTest, RenderPngShowsTheCellsInVgaColours) {
  const CommandRun run = RunTool({"render", "--png", Out("out.png"), "--", Font(), "-c"});
  ASSERT_EQ(run.outcome.exitCode, kExitSuccess) << run.err;
  const DecodedPng image = DecodePng(Read("out.png"));
  ASSERT_EQ(image.problem, "");
  EXPECT_EQ(image.width, 6 * 8);
  EXPECT_EQ(image.height, 16);
  EXPECT_EQ(image.At(1, 0), (Rgb8{0, 0, 0xAA}));       // '=' on blue: its top pixels the background
  EXPECT_EQ(image.At(2 * 8 + 4, 8), (Rgb8{0, 0, 0}));  // the blank between the glyphs
  EXPECT_EQ(image.At(4 * 8 + 4, 8), (Rgb8{0, 0, 0}));  // the blank inside 'c'
}

// The sheet of the small font 12 columns wide, read back from its ANSI art twin: glyphs in the
// character set's order, two columns apart, the fourth glyph starting a new row; labels centred
// under the glyphs; a blank glyph ('.') one column wide.
TEST_F(PictureTest, SheetLayoutReadBackFromItsAnsiArt) {
  const std::string font = Font();
  const CommandRun run = RunTool({"sheet", "--width", "12", "--ans", Out("sheet.ans"), font});
  ASSERT_EQ(run.outcome.exitCode, kExitSuccess) << run.err;
  const ReadAnsiArt art = ReadAnsiArtFile(Read("sheet.ans"));
  ASSERT_EQ(art.problem, "");
  std::vector<std::string> text;
  for (const std::vector<uint16_t>& row : art.rows) {
    std::string line;
    for (uint16_t cell : row) AppendUtf8(Cp437ToUnicode(static_cast<uint8_t>(cell & 0xFF)), line);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    text.push_back(line);
  }
  const std::vector<std::string> expected = {
      ("SMALL  " + font).substr(0, 12), "",
      "     #", " #   #", "###  ##  # #", "# #  ##", " A   b    c", "",
      "", "", "   ==  ══", "", ".  -   ="};
  EXPECT_EQ(text, expected);
  ASSERT_EQ(art.rows.size(), expected.size());
  auto attribute = [&](int row, int column) { return art.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] >> 8; };
  EXPECT_EQ(attribute(0, 0), 0x0F);  // the name
  EXPECT_EQ(attribute(0, 7), 0x07);  // the file
  for (int column : {1, 5, 10}) EXPECT_EQ(attribute(6, column), 0x0E) << column;
  for (int column : {0, 3, 7}) EXPECT_EQ(attribute(12, column), 0x0E) << column;
  EXPECT_EQ(attribute(10, 3), 0x1E);  // the glyph's own colours
}

TEST_F(PictureTest, SheetPngAndAnsiArtAreTheSamePicture) {
  const std::string font = Font();
  const CommandRun run = RunTool({"sheet", font, Out("sheet.png"), "--ans", Out("sheet.ans")});
  ASSERT_EQ(run.outcome.exitCode, kExitSuccess) << run.err;
  const DecodedPng image = DecodePng(Read("sheet.png"));
  const ReadAnsiArt art = ReadAnsiArtFile(Read("sheet.ans"));
  ASSERT_EQ(image.problem, "");
  EXPECT_EQ(std::max(image.width / 8, 80), art.width) << "the SAUCE width: the picture's, at least 80";
  EXPECT_EQ(image.height, static_cast<int>(art.rows.size()) * 16);
}

// Every output is checked before any is written: a failure writes nothing at all.
TEST_F(PictureTest, OutputsAreRefusedBeforeAnythingIsWritten) {
  folder.Write("old.png", "old");
  const std::string font = Font();
  struct Case {
    std::vector<std::string> args;
    int exit;
    const char* problem;
  };
  const std::vector<Case> cases = {
      {{"render", "--ans", Out("new.ans"), "--png", Out("old.png"), font, "Ab"}, kExitFailure, "exists"},
      {{"sheet", "--ans", Out("new.ans"), font, Out("old.png")}, kExitFailure, "exists"},
      {{"render", "--ans", "-", "--png", "-", font, "Ab"}, kExitUsage, "standard output"},
      {{"render", "--ans", Out("new.ans"), "--png", Out("new.ans"), font, "Ab"}, kExitUsage, "same file"},
      {{"render", "--cell-width", "7", "--png", Out("new.png"), font, "Ab"}, kExitUsage, "cell-width"},
      {{"render", "--png=", font, "Ab"}, kExitUsage, "needs a file name"},
      {{"sheet", font}, kExitUsage, "needs an output"},
      {{"sheet", "--png", Out("new.png"), font, Out("new2.png")}, kExitUsage, "named twice"},
      {{"render", "--png", Out("new.png"), font, " "}, kExitFailure, "empty"},
      // 16,400 glyphs of 3 columns, one apart: 65,599 columns; 8,200 of them: 32,799.
      {{"render", "--ans", Out("new.ans"), font, std::string(16400, 'A')}, kExitFailure, "ANSI art file can hold"},
      {{"render", "--png", Out("new.png"), font, std::string(8200, 'A')}, kExitFailure, "PNG picture may be"},
  };
  for (const Case& c : cases) {
    const CommandRun run = RunTool(c.args);
    EXPECT_EQ(run.outcome.exitCode, c.exit) << c.args[2] << ": " << run.err;
    EXPECT_NE(run.err.find(c.problem), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(folder.Exists("new.ans")) << run.err;
    EXPECT_FALSE(folder.Exists("new.png")) << run.err;
    EXPECT_EQ(Read("old.png"), "old");
  }
}

TEST_F(PictureTest, PngIsNeverWrittenIntoATerminal) {
  const CommandRun run = RunTool({"render", "--png", "-", Font(), "Ab"}, true);
  EXPECT_EQ(run.outcome.exitCode, kExitFailure);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("terminal"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace tessalum::test::lcftools
