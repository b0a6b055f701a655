// ANSI art files of pictures compared byte for byte with files written by hand (colours, blanks, line
// ends, a width over 80, the SAUCE record and its offsets), and the texts and codes ANSI text cannot
// carry as they are.
#include "pictures/ansi_art.h"

#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

namespace tessalum::test {
namespace {

std::string ExpectedFile(const std::string& name) {
  std::ifstream in(std::string(TESSALUM_SOURCE_DIR) + "/tests/pictures/ansi_art/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

Glyph Picture(int width, int height) {
  return Glyph{width, height, std::vector<uint16_t>(static_cast<std::size_t>(width * height), kBlankCell)};
}

void Put(Glyph& picture, int row, int column, uint8_t code, uint8_t attribute) {
  picture.cells[static_cast<std::size_t>(row * picture.width + column)] = static_cast<uint16_t>(attribute << 8 | code);
}

uint32_t LittleEndian(const std::string& bytes, std::size_t offset, int count) {
  uint32_t value = 0;
  for (int k = count - 1; k >= 0; --k) value = value << 8 | static_cast<uint8_t>(bytes[offset + static_cast<std::size_t>(k)]);
  return value;
}

// The SAUCE record at the end of a file.
std::string Sauce(const std::string& bytes) { return bytes.substr(bytes.size() - kSauceRecordBytes); }

TEST(AnsiArtTest, ColoursBlanksAndLineEndsAsWrittenByHand) {
  Glyph picture = Picture(3, 2);
  Put(picture, 0, 0, 0xDB, 0x1E);  // yellow on blue
  Put(picture, 0, 2, 0xC9, 0x4F);  // white on red, after a blank on black
  Put(picture, 1, 0, 0xCD, 0x07);  // the plain pen needs no escape; the row's blanks are trimmed
  const AnsiArt art = AnsiArtOf(picture, {"Colours", "20261226", 8});
  EXPECT_EQ(art.bytes, ExpectedFile("colours.ans"));
  EXPECT_EQ(art.unwritableCells, 0);
}

TEST(AnsiArtTest, WideRowFillsItsWidthWithoutALineEnd) {
  Glyph picture = Picture(100, 2);
  for (int column = 0; column < 100; ++column) Put(picture, 0, column, 0xDB, 0x0E);
  Put(picture, 1, 0, 'x', 0x07);
  EXPECT_EQ(AnsiArtOf(picture, {"Wide", "19991231", 9}).bytes, ExpectedFile("wide.ans"));
}

// Every row ends with CR LF but one exactly as wide as the SAUCE width (the picture's, at least 80),
// after which the cursor has wrapped already.
TEST(AnsiArtTest, RowsEndAsAnsiArtDoes) {
  struct Case {
    int width;
    std::vector<int> used;  // the columns each row shows
    std::string lineEnds;   // 'y' for a row ended with CR LF
    int sauceWidth;
  };
  for (const Case& c : {Case{7, {7, 3, 0, 7}, "yyyy", 80}, Case{80, {80, 79, 80}, "nyn", 80}, Case{81, {80, 81}, "yn", 81}}) {
    SCOPED_TRACE(c.width);
    Glyph picture = Picture(c.width, static_cast<int>(c.used.size()));
    for (std::size_t row = 0; row < c.used.size(); ++row)
      for (int column = 0; column < c.used[row]; ++column) Put(picture, static_cast<int>(row), column, 'x', 0x07);
    const std::string bytes = AnsiArtOf(picture, {"", "20260101", 8}).bytes;
    std::string expected;
    for (std::size_t row = 0; row < c.used.size(); ++row)
      expected += std::string(static_cast<std::size_t>(c.used[row]), 'x') + (c.lineEnds[row] == 'y' ? "\r\n" : "");
    EXPECT_EQ(bytes.substr(0, bytes.size() - kSauceRecordBytes - 1), expected);
    EXPECT_EQ(LittleEndian(Sauce(bytes), 96, 2), static_cast<uint32_t>(c.sauceWidth));
  }
}

TEST(AnsiArtTest, SauceRecordNamesSizeWidthHeightAndFont) {
  Glyph picture = Picture(300, 3);
  Put(picture, 2, 299, 'z', 0x07);
  const std::string bytes = AnsiArtOf(picture, {"T", "20260101", 8}).bytes;
  const std::string sauce = Sauce(bytes);
  ASSERT_EQ(bytes[bytes.size() - kSauceRecordBytes - 1], '\x1A');
  EXPECT_EQ(sauce.substr(0, 7), "SAUCE00");
  EXPECT_EQ(sauce.substr(7, 35), "T" + std::string(34, ' '));
  EXPECT_EQ(sauce.substr(82, 8), "20260101");
  const std::size_t content = bytes.size() - kSauceRecordBytes - 1;
  EXPECT_EQ(LittleEndian(sauce, 90, 4), content);
  EXPECT_EQ(sauce[94], 1);  // text
  EXPECT_EQ(sauce[95], 1);  // ANSI
  EXPECT_EQ(LittleEndian(sauce, 96, 2), 300u);
  EXPECT_EQ(LittleEndian(sauce, 98, 2), 3u);
  EXPECT_EQ(sauce[105], 0x02);  // 8-pixel letter spacing
  EXPECT_EQ(sauce.substr(106, 22), std::string("IBM VGA") + std::string(15, '\0'));
}

TEST(AnsiArtTest, TitleIsCutToCodePage437AndThirtyFiveBytes) {
  struct Case {
    std::string title;
    std::string field;
  };
  for (const Case& c : {Case{"Caf\xC3\xA9 \xE2\x95\x94", "Caf\x82 \xC9"}, Case{"\xE2\x82\xAC\xF0\x9F\x98\x80", "??"},
                        Case{std::string(40, 'a'), std::string(35, 'a')}}) {
    const std::string sauce = Sauce(AnsiArtOf(Picture(1, 1), {c.title, "20260101", 8}).bytes);
    const std::string expected = c.field + std::string(35 - c.field.size(), ' ');
    EXPECT_EQ(sauce.substr(7, 35), expected) << c.title;
  }
}

TEST(AnsiArtTest, ControlCodesAreWrittenAsBlanksAndCounted) {
  Glyph picture = Picture(6, 1);
  const uint8_t codes[] = {9, 10, 13, 0x1A, 0x1B, 0x18};
  for (int column = 0; column < 6; ++column) Put(picture, 0, column, codes[column], 0x07);
  const AnsiArt art = AnsiArtOf(picture, {"", "20260101", 8});
  EXPECT_EQ(art.unwritableCells, 5);
  EXPECT_EQ(art.bytes.substr(0, art.bytes.size() - kSauceRecordBytes - 1), std::string(5, ' ') + "\x18\r\n");
  const AnsiArt forTerminal = AnsiArtOf(picture, {"", "20260101", 8}, AnsiArtReader::kTerminal);
  EXPECT_EQ(forTerminal.unwritableCells, 6) << "CAN too";
  EXPECT_EQ(forTerminal.bytes, std::string(6, ' ') + "\r\n") << "no end-of-file byte and no record with binary numbers";
}

TEST(AnsiArtTest, SauceDateIsTheUtcDay) {
  EXPECT_EQ(SauceDate(0), "19700101");
  EXPECT_EQ(SauceDate(1798243199), "20261225");
  EXPECT_EQ(SauceDate(1798243200), "20261226");
}

}  // namespace
}  // namespace tessalum::test
