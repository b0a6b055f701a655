// The sheet of fonts of other formats, read back from its ANSI art: a FIGlet font headed by its
// file's name, its characters of the set first and then the others it holds; the second font of a
// TheDraw-style file picked with --font and headed by its own name, in its own colours.
#include <sstream>
#include <string>
#include <vector>

#include "formats/tdf_font.h"
#include "platform/text/code_page_437.h"
#include "platform/text/utf8.h"
#include "tests/cli/ansi_art_reader.h"
#include "tests/cli/conversion_rig.h"

namespace tessalum::test::conversion {
namespace {

class SheetOfAnyFontTest : public ::testing::Test {
 protected:
  // The sheet's rows as text, from its ANSI art on standard output.
  std::vector<std::string> SheetRows(const std::vector<std::string>& args, ReadAnsiArt& art) {
    std::ostringstream out, err;
    ToolContext tool(out, err, false);
    EXPECT_EQ(RunCommandLine(tool, args).exitCode, kExitSuccess) << err.str();
    art = ReadAnsiArtFile(out.str());
    EXPECT_EQ(art.problem, "");
    std::vector<std::string> rows;
    for (const std::vector<uint16_t>& row : art.rows) {
      std::string line;
      for (uint16_t cell : row) AppendUtf8(Cp437ToUnicode(static_cast<uint8_t>(cell & 0xFF)), line);
      rows.push_back(TrimRight(line));
    }
    return rows;
  }
  TempFolder folder;
};

TEST_F(SheetOfAnyFontTest, FigletFontHeadedByItsFileWithItsOtherCharactersLast) {
  folder.Write("small.flf", FlfText("$ 2 2 6 -1 0", 2, {{'b', {"|@", "|)@@"}}, {'A', {"/\\@", "||@@"}}, {'?', {"?@", ".@@"}}}));
  const std::string path = folder.Host("small.flf");
  ReadAnsiArt art;
  const std::vector<std::string> rows = SheetRows({"sheet", "--width", "40", "--ans", "-", path}, art);
  // The set's characters in its order, then '?'; the empty FIGcharacters, the font's way of
  // leaving a character out, are not shown.
  EXPECT_EQ(rows, (std::vector<std::string>{("small  " + path).substr(0, 40), "", "/\\  |   ?", "||  |)  .", "A   b   ?"}));
}

TEST_F(SheetOfAnyFontTest, TheDrawFontPickedByNumberHeadedByItsName) {
  const std::string bundle = std::string(kTdfSignature) + TdfFont(0, {{'A', Record(1, 1, std::string("A\0", 2))}}, 0, "LINES") +
                             TdfFont(2, {{'A', Record(2, 1, std::string("\xDB\x1E\xDB\x1E\0", 5))}}, 0, "METAL", 2) +
                             std::string(1, '\0');
  folder.Write("bundle.tdf", bundle);
  ReadAnsiArt art;
  const std::vector<std::string> rows = SheetRows({"sheet", "--font", "2", "--ans", "-", folder.Host("bundle.tdf")}, art);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_TRUE(rows[0].starts_with("METAL  ")) << rows[0];
  EXPECT_EQ(rows[2], "██");
  EXPECT_EQ(rows[3], "A");
  EXPECT_EQ(art.rows[2][0] >> 8, 0x1E);
}

}  // namespace
}  // namespace tessalum::test::conversion
