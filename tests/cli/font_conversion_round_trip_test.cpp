// A font sent through the FIGlet and the TheDraw-style formats and back by the export and import
// commands keeps its glyphs as render cuts them: the FIGlet way their characters (in light grey),
// the TheDraw-style way every cell with its attribute. Debian's figlet renders the exported FIGlet
// font as the glyphs show.
#include <string>
#include <vector>

#include "tests/cli/conversion_rig.h"

namespace tessalum::test::conversion {
namespace {

class RoundTripTest : public ::testing::Test {
 protected:
  void SetUp() override { folder.Write("SAMPLE.LCF", LcfBytesOf(SampleStore())); }
  std::string Path(const std::string& name) const { return folder.Host(name); }
  GlyphFont CutOf(const std::string& name) const { return CutLcfFont(StoreOfLcf(folder.Read(name))); }

  TempFolder folder;
};

TEST_F(RoundTripTest, FigletWayKeepsTheCharacters) {
  ASSERT_EQ(RunTool({"export", Path("SAMPLE.LCF"), "--flf", Path("sample.flf")}).code, kExitSuccess);
  const CommandRun run = RunTool({"import", Path("sample.flf"), Path("BACK.LCF")});
  ASSERT_EQ(run.code, kExitSuccess) << run.err;
  EXPECT_EQ(run.err, "");
  const GlyphFont original = CutOf("SAMPLE.LCF");
  const GlyphFont back = CutOf("BACK.LCF");
  EXPECT_EQ(VisibleGlyphs(original).size(), 8u) << "the stored glyph without a visible cell and the erased slot show nothing";
  ExpectSameCharacters(original, back);
  for (const auto& [character, glyph] : back.glyphs)
    for (uint16_t cell : glyph.cells) EXPECT_TRUE(cell == kBlankCell || cell >> 8 == 0x07) << std::hex << cell;

  // The imported glyphs stand at the top left of their images; the rest of every image is blank.
  const FontStore store = StoreOfLcf(folder.Read("BACK.LCF"));
  const int a = CharacterIndexOf(U'A').value();
  EXPECT_EQ(GlyphColumns(store.Image(a)), (Span{0, 2}));
  EXPECT_EQ(GlyphRows(store.Image(a)), (Span{0, 2}));
  EXPECT_EQ(store.Image(a)[0], 0x07C9) << "╔ in light grey";
  EXPECT_EQ(store.Image(a)[2 * kImageColumns + 1], 0x07FF) << "the blank of code 255 comes back as code 255";
  EXPECT_TRUE(store.Stored(CharacterIndexOf(U'x').value())) << "stored, showing nothing, as it was";
  EXPECT_FALSE(store.Stored(CharacterIndexOf(U'y').value()));
  for (int index = 1; index <= kCharacterCount; ++index) {
    for (std::size_t k = 0; k < kGridCells; ++k) {
      if (k / kImageColumns < 7) continue;
      EXPECT_EQ(store.Image(index)[k], kBlankCell) << "the font's rows are 3 to 9";
    }
  }
}

TEST_F(RoundTripTest, TheDrawWayKeepsEveryCellAndAttribute) {
  ASSERT_EQ(RunTool({"export", Path("SAMPLE.LCF"), "--tdf", Path("sample.tdf")}).code, kExitSuccess);
  const CommandRun run = RunTool({"import", Path("sample.tdf"), Path("BACK.LCF")});
  ASSERT_EQ(run.code, kExitSuccess) << run.err;
  const GlyphFont original = CutOf("SAMPLE.LCF");
  const GlyphFont back = CutOf("BACK.LCF");
  EXPECT_EQ(original.glyphs, back.glyphs) << "every stored glyph, one that shows nothing too";
  EXPECT_EQ(back.Find(U'T')->At(1, 2), 0x4020) << "the blank on red is kept as it is";
  EXPECT_EQ(back.Find(U'A')->At(2, 1), 0x07FF) << "and so is a blank of code 255";
}

TEST_F(RoundTripTest, BothFormatsAtOnceMatchEachOnItsOwn) {
  ASSERT_EQ(RunTool({"export", Path("SAMPLE.LCF"), "--tdf=" + Path("both.tdf"), "--flf", Path("both.flf")}).code,
            kExitSuccess);
  ASSERT_EQ(RunTool({"export", Path("SAMPLE.LCF"), "--flf", Path("one.flf")}).code, kExitSuccess);
  ASSERT_EQ(RunTool({"export", Path("SAMPLE.LCF"), "--tdf", Path("one.tdf")}).code, kExitSuccess);
  EXPECT_EQ(folder.Read("both.flf"), folder.Read("one.flf"));
  EXPECT_EQ(folder.Read("both.tdf"), folder.Read("one.tdf"));
}

// A glyph's rows as figlet prints them from the exported font: a blank as a space, but a cell of
// code 255 as the no-break space it is (as render prints it too).
std::vector<std::string> RowsPrinted(const Glyph& glyph) {
  std::vector<std::string> rows;
  for (int row = 0; row < glyph.height; ++row) {
    std::string text;
    for (int column = 0; column < glyph.width; ++column) {
      const uint16_t cell = glyph.At(row, column);
      AppendUtf8((cell & 0xFF) == 0xFF ? U'\u00A0' : Shown(cell), text);
    }
    rows.push_back(text);
  }
  return rows;
}

// What figlet prints for text in the exported font, as render draws it: the glyphs one column apart
// (a stored glyph that shows nothing only the gap), the space as wide as the narrowest glyph, a
// character the font lacks as nothing.
std::vector<std::string> ExpectedRows(const GlyphFont& glyphs, std::string_view text) {
  const std::map<char32_t, Glyph> visible = VisibleGlyphs(glyphs);
  int height = 0;
  int narrowest = kImageColumns;
  for (const auto& [character, glyph] : visible) {
    height = glyph.height;
    narrowest = std::min(narrowest, glyph.width);
  }
  std::vector<std::string> rows(static_cast<std::size_t>(height));
  for (char c : text) {
    const Glyph* found = glyphs.Find(static_cast<char32_t>(c));
    for (int row = 0; row < height; ++row) {
      std::string& line = rows[static_cast<std::size_t>(row)];
      if (c == ' ') line += std::string(static_cast<std::size_t>(narrowest) + 1, ' ');
      else if (found != nullptr && found->width == 0)
        line += " ";  // a stored glyph that shows nothing: only the gap
      else if (found != nullptr)
        line += RowsPrinted(*found)[static_cast<std::size_t>(row)] + " ";
    }
  }
  for (std::string& row : rows) row = TrimRight(row);
  return rows;
}

TEST_F(RoundTripTest, FigletRendersTheExportedFontAsTheGlyphsShow) {
  if (!FigletInstalled()) GTEST_SKIP() << "figlet is not installed (scripts/ensure-packages installs it)";
  ASSERT_EQ(RunTool({"export", Path("SAMPLE.LCF"), "--flf", Path("sample.flf")}).code, kExitSuccess);
  const GlyphFont glyphs = CutOf("SAMPLE.LCF");
  // '#' makes '$' and '@' sub-characters (another hardblank, another endmark); 'x' shows nothing, '?' is
  // missing; the W is the widest glyph.
  for (const std::string text : {"Tea. 7#", "gW xA?W", "A"}) {
    SCOPED_TRACE(text);
    std::vector<std::string> rows = FigletRows(folder.path, "sample", text);
    for (std::string& row : rows) row = TrimRight(row);
    EXPECT_EQ(rows, ExpectedRows(glyphs, text));
  }
}

}  // namespace
}  // namespace tessalum::test::conversion
