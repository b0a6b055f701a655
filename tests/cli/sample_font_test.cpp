// The sample font Double: its font file is what the import command makes of its FIGlet source, so
// the two never drift apart (after changing the source, run
// `tessalum import fonts/double.flf fonts/DOUBLE.LCF --force`); it holds every character, the
// README's example prints legibly, and figlet prints the exported font as render does, letter gap
// and space included.
#include <fstream>
#include <iterator>

#include "cli/font_reader.h"
#include "formats/glyph_cut.h"
#include "tests/cli/conversion_rig.h"
#include "tests/cli/lcf_tool_rig.h"

namespace tessalum::test::lcftools {
namespace {

const std::string kSource = TESSALUM_SOURCE_DIR "/fonts/double.flf";
const std::string kFont = TESSALUM_SOURCE_DIR "/fonts/DOUBLE.LCF";

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The rows of text, each without its trailing blanks.
std::vector<std::string> TrimmedRows(const std::string& text) {
  std::vector<std::string> rows;
  std::istringstream lines(text);
  for (std::string row; std::getline(lines, row);) rows.push_back(conversion::TrimRight(row));
  return rows;
}

// What the peer draws of text in folder/name.flf, each row without its trailing blanks.
std::vector<std::string> PeerRows(const std::string& folder, const std::string& name, const std::string& text,
                                  const std::string& peer = "figlet") {
  std::vector<std::string> rows = conversion::FigletRows(folder, name, text, peer);
  for (std::string& row : rows) row = conversion::TrimRight(row);
  return rows;
}

class SampleFontTest : public LcfToolTest {};

TEST_F(SampleFontTest, FontFileIsTheImportOfItsSource) {
  const std::string built = folder.Host("DOUBLE.LCF");
  const CommandRun run = RunTool({"import", kSource, built});
  ASSERT_EQ(run.outcome.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "tessalum: warning: " + std::string(kSource) +
                         ": the font's space is 2 columns wide, which a font file does not keep: render --space 2 "
                         "draws the imported font so\n")
      << "the only word: the space, which the README's example gives";
  EXPECT_TRUE(Contents(built) == Contents(kFont)) << "fonts/DOUBLE.LCF is out of step with fonts/double.flf";
}

TEST_F(SampleFontTest, HoldsEveryCharacterAndPrintsAWord) {
  std::ostringstream out, err;
  ToolContext tool(out, err, false);
  ReadFont read;
  ASSERT_EQ(ReadAnyFont(tool, kFont, {}, read), "");
  ASSERT_FALSE(read.lcf.headerRejected) << "the editor takes the sample font";
  const ToolFont& font = read.lcf;
  for (int index = 1; index <= kCharacterCount; ++index) {
    const std::optional<Glyph> glyph = CutGlyph(font.store, index, FontRows(font.store));
    ASSERT_TRUE(glyph) << kCharacterSet[static_cast<std::size_t>(index - 1)];
    EXPECT_GT(glyph->width, 0) << kCharacterSet[static_cast<std::size_t>(index - 1)];
  }
  const CommandRun run = RunTool({"render", "--color=never", kFont, "Hi"});
  ASSERT_EQ(run.outcome.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, Lines({"",
                            "║   ║",
                            "║   ║ ■",
                            "╠═══╣ ║",
                            "║   ║ ║",
                            "║   ║ ║",
                            "",
                            ""}));
}

// figlet and toilet draw the exported font, of the font file and of its FIGlet source, as render
// draws the font: its letter gap and space included.
TEST_F(SampleFontTest, FigletAndToiletPrintTheExportedFontAsRenderDoes) {
  for (const std::string peer : {"figlet", "toilet"}) {
    SCOPED_TRACE(peer);
    if (!conversion::Installed(peer)) GTEST_SKIP() << peer << " is not installed (scripts/ensure-packages installs it)";
    for (const std::string& font : {kFont, kSource}) {
      ASSERT_EQ(RunTool({"export", font, "--flf", folder.Host("double.flf"), "--force"}).outcome.exitCode, 0);
      for (const std::string text : {"Hello World", "The quick brown fox; 0123456789", ".,;:!#$%&*-+=[]"}) {
        SCOPED_TRACE(font + ": " + text);
        // As wide as the peers are asked to draw: render wraps a FIGlet font at figlet's 80 columns.
        const CommandRun run = RunTool({"render", "--color=never", "-w", "1000", font, text});
        ASSERT_EQ(run.outcome.exitCode, 0) << run.err;
        std::vector<std::string> drawn = PeerRows(folder.path, "double", text, peer);
        const std::vector<std::string> ours = TrimmedRows(run.out);
        // The font file's picture lacks the source's blank rows above and below.
        while (font == kFont && drawn.size() > ours.size() && drawn.back().empty()) drawn.pop_back();
        EXPECT_EQ(drawn, ours);
      }
    }
  }
}

// A FIGlet font that render smushes by its own layout goes out with that layout and its
// hardblanks: figlet smushes the export as render smushes the font.
TEST_F(SampleFontTest, FigletSmushesTheExportOfASmushingFontAsRenderDoes) {
  if (!conversion::FigletInstalled()) GTEST_SKIP() << "figlet is not installed (scripts/ensure-packages installs it)";
  // Old layout 15: smushing by rules 1 to 4 (equal, underscore, hierarchy, opposite pairs).
  folder.Write("smush.flf", conversion::FlfText("$ 3 3 8 15 0", 3,
                                                {{' ', {"$@", "$@", "$@@"}},
                                                 {'A', {"  _  @", " /_\\ @", "/   \\@@"}},
                                                 {'b', {" _   @", "| |_ @", "|_|_)@@"}},
                                                 {'H', {"_   _@", "|_|$|@", "| |$|@@"}}}));
  ASSERT_EQ(RunTool({"export", folder.Host("smush.flf"), "--flf", folder.Host("out.flf")}).outcome.exitCode, 0);
  for (const std::string text : {"AbH", "H A b", "HH"}) {
    SCOPED_TRACE(text);
    const CommandRun run = RunTool({"render", "--color=never", folder.Host("smush.flf"), text});
    ASSERT_EQ(run.outcome.exitCode, 0) << run.err;
    const std::vector<std::string> drawn = PeerRows(folder.path, "out", text);
    EXPECT_EQ(drawn, TrimmedRows(run.out));
    EXPECT_EQ(drawn, PeerRows(folder.path, "smush", text)) << "and as figlet smushes the font itself";
  }
}

// A font smushed by the universal rule (old layout 32 alone) goes out so that figlet smushes it so
// and toilet overlaps it the same: toilet takes a full layout of universal smushing for the six
// controlled rules, which leave "ab" and "ef" apart, and refuses the old layout 32 beside it.
TEST_F(SampleFontTest, FigletAndToiletDrawTheExportOfAUniversallySmushedFontAsRenderDoes) {
  folder.Write("universal.flf", conversion::FlfText("$ 2 2 5 32 0", 2,
                                                    {{' ', {"$$@", "$$@@"}},
                                                     {'A', {"ab@", "cd@@"}},
                                                     {'B', {"ef@", "gh@@"}},
                                                     {'H', {"h$@", "hh@@"}}}));
  EXPECT_EQ(RunTool({"render", "--color=never", folder.Host("universal.flf"), "AB"}).out, Lines({"aef", "cgh"}))
      << "the universal rule: the later glyph's character wins";
  ASSERT_EQ(RunTool({"export", folder.Host("universal.flf"), "--flf", folder.Host("out.flf")}).outcome.exitCode, 0);
  for (const std::string peer : {"figlet", "toilet"}) {
    SCOPED_TRACE(peer);
    if (!conversion::Installed(peer)) GTEST_SKIP() << peer << " is not installed (scripts/ensure-packages installs it)";
    for (const std::string text : {"AB", "HAB", "BHA"}) {
      SCOPED_TRACE(text);
      const CommandRun run = RunTool({"render", "--color=never", folder.Host("universal.flf"), text});
      ASSERT_EQ(run.outcome.exitCode, 0) << run.err;
      EXPECT_EQ(PeerRows(folder.path, "out", text, peer), TrimmedRows(run.out));
    }
  }
}

}  // namespace
}  // namespace tessalum::test::lcftools
