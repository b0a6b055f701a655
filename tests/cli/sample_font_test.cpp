// The sample font Double: its font file is what the import command makes of its FIGlet source, so
// the two never drift apart (after changing the source, run
// `tessalum import fonts/double.flf fonts/DOUBLE.LCF --force`); it holds every character, the
// README's example prints legibly, and figlet prints the exported font as render does, letter gap
// and space included.
#include <fstream>
#include <iterator>

#include "formats/glyph_cut.h"
#include "cli/font_reader.h"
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

TEST_F(SampleFontTest, FigletPrintsTheExportedFontAsRenderDoes) {
  if (!conversion::FigletInstalled()) GTEST_SKIP() << "figlet is not installed (scripts/ensure-packages installs it)";
  ASSERT_EQ(RunTool({"export", kFont, "--flf", folder.Host("double.flf")}).outcome.exitCode, 0);
  for (const std::string text : {"Hello World", "The quick brown fox; 0123456789", ".,;:!#$%&*-+=[]"}) {
    SCOPED_TRACE(text);
    const CommandRun run = RunTool({"render", "--color=never", kFont, text});
    ASSERT_EQ(run.outcome.exitCode, 0) << run.err;
    std::vector<std::string> figlet = conversion::FigletRows(folder.path, "double", text);
    for (std::string& row : figlet) row = conversion::TrimRight(row);
    EXPECT_EQ(Lines(figlet), run.out);
  }
}

}  // namespace
}  // namespace tessalum::test::lcftools
