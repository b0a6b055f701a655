// The TheDraw-style font writer and reader: the bytes of an exported font (signature, header,
// offsets, glyph records), the two codes that cannot stand in a cell, block and colour fonts read,
// the first font of a file taken for import, any font of a file of several by number, the '&'
// marker, and the files refused with the reason.
#include <string>
#include <tuple>
#include <vector>

#include "formats/tdf_font.h"
#include "tests/cli/conversion_rig.h"

namespace tessalum::test::conversion {
namespace {

// Checks the TheDraw-style font format in both directions, byte by byte and through the import
// command. The writer tests paint cells into a FontStore, cut it into a font and encode it, then
// look at the bytes or decode them again. The reader tests build files from glyph records with
// TdfFile and compare the decoded cells, or the reason for refusing them. BadFiles feeds two
// tests, one on the decoder alone and one on the whole command, so a new bad file is covered by
// both. Words in the format are stored low byte first, as WordAt reads them.
uint16_t WordAt(const std::vector<uint8_t>& bytes, std::size_t at) {
  return static_cast<uint16_t>(bytes.at(at) | bytes.at(at + 1) << 8);
}

// A file of one font of type with glyphs, then after.
std::string TdfFile(uint8_t type, const std::vector<std::pair<char, std::string>>& glyphs, const std::string& after = "",
                    int blockSizeChange = 0) {
  // The text in after follows the font as it is, with no end byte put between them, so a caller
  // can append another font or trailing data. blockSizeChange makes the declared block size differ
  // from the real one: a block of 5 bytes with a change of 1 declares 6.
  return std::string(kTdfSignature) + TdfFont(type, glyphs, blockSizeChange) + after;
}

TEST(TdfWriterTest, FileHoldsOneColourFontWithItsGlyphs) {
  FontStore store;
  store.images.fill(kBlankCell);
  Paint(store, 'A', 2, 5, U"╔╗", 0x1E);
  Paint(store, 'A', 3, 5, U"╚╝", 0x4F);
  Paint(store, '!', 3, 9, U"▄", 0x0C);
  const TdfEncoding encoding = EncodeTdfFont(CutLcfFont(store), TdfFontName("fonts/LONGFONTNAMEHERE.LCF"));
  const std::vector<uint8_t>& bytes = encoding.bytes;
  EXPECT_TRUE(encoding.notesChanged.empty());
  // The signature takes 20 bytes and the header 213: marker 4, name length 1, name 12, zeros 4,
  // type 1, spacing 1, block size 2 and 94 offsets of 2. Glyph records thus start at 233, and
  // stopping here on a shorter file keeps the indexing below within the vector.
  ASSERT_GE(bytes.size(), 233u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 20), "\x13TheDraw FONTS file\x1A");
  EXPECT_EQ(std::string(bytes.begin() + 20, bytes.begin() + 24), std::string("\x55\xAA\x00\xFF", 4));
  EXPECT_EQ(bytes[24], 12);
  EXPECT_EQ(std::string(bytes.begin() + 25, bytes.begin() + 37), "LONGFONTNAME");
  EXPECT_EQ(std::string(bytes.begin() + 37, bytes.begin() + 41), std::string(4, '\0'));
  EXPECT_EQ(bytes[41], 2) << "a colour font";
  EXPECT_EQ(bytes[42], 1) << "letter spacing";
  // '!' first (offset 0): width 1, height 2 (the font's rows 2 and 3), a blank row then the block.
  const std::string bang = Record(1, 2, std::string("\x20\x00\r\xDC\x0C\r\0", 7));
  const std::string a = Record(2, 2, std::string("\xC9\x1E\xBB\x1E\r\xC8\x4F\xBC\x4F\r\0", 11));
  // Each record is its width and height bytes followed by its cells: 2 + 7 = 9 bytes for '!' and 2
  // + 11 = 13 for 'A', so the block size is 22.
  EXPECT_EQ(WordAt(bytes, 43), bang.size() + a.size());
  EXPECT_EQ(WordAt(bytes, 45), 0) << "'!'";
  // The offset table starts at byte 45 with '!' and has one word per character. 'A' is 32 places
  // on, at byte 109, and its offset is 9, the length of the record before it.
  EXPECT_EQ(WordAt(bytes, 45 + 2 * ('A' - '!')), bang.size());
  // 0xFFFF marks a character without a glyph, since 0 is a real offset, that of the first record.
  // '~' is the table's last entry, at bytes 231 and 232.
  for (char c : {'"', 'B', '~', '@'}) EXPECT_EQ(WordAt(bytes, 45 + 2 * static_cast<std::size_t>(c - '!')), 0xFFFF) << c;
  EXPECT_EQ(std::string(bytes.begin() + 233, bytes.end()), bang + a + std::string(1, '\0')) << "then no further font";
}

// Only the last dot starts the extension, and a dot in a folder name does not count. A control
// character such as TAB becomes an underscore.
TEST(TdfWriterTest, FontNameIsTheBaseNameCutToTwelve) {
  EXPECT_EQ(TdfFontName("DOUBLE.LCF"), "DOUBLE");
  EXPECT_EQ(TdfFontName("/a.b/fonts/double.line.lcf"), "double.line");
  EXPECT_EQ(TdfFontName("dir/NOEXT"), "NOEXT");
  EXPECT_EQ(TdfFontName("x/A\tB.LCF"), "A_B");
}

// In a glyph record a code of 0x0D ends the row and a code of 0 ends the glyph. A cell holding
// either code would cut the drawing short when read back, so the writer has to substitute it.
TEST(TdfWriterTest, CodesThatEndRowsAndGlyphsAreReplaced) {
  FontStore store;
  store.images.fill(kBlankCell);
  Paint(store, 'n', 0, 0, U"♪█", 0x1E);
  SetCell(store, 'n', 1, 0, 0x2000);  // code 0 on green
  // An attribute of 0x0D needs no substitute here: it is read as the second byte of its cell,
  // where a row's end is not looked for.
  SetCell(store, 'n', 1, 1, 0x0DDB);
  const TdfEncoding encoding = EncodeTdfFont(CutLcfFont(store), "N");
  EXPECT_EQ(encoding.notesChanged, std::vector<char32_t>{U'n'});
  ImportedFont font;
  ASSERT_EQ(ImportedOf(encoding.bytes, font), "");
  const Glyph& n = *font.font.Find(U'n');
  EXPECT_EQ(n.cells, (std::vector<uint16_t>{0x1E0E, 0x1EDB, 0x2020, 0x0DDB}))
      << "the note becomes a double note, code 0 a blank in the same colours; attribute 0x0D stays";
}

// A '&' cell whose attribute is 0x0D or 0x00 would read back as the marker and take the row's end
// with it: it is written as the nearest cell that reads back, and counted.
TEST(TdfWriterTest, AmpersandCellsThatWouldReadAsTheMarkerAreWrittenAsTheNearest) {
  FontStore store;
  store.images.fill(kBlankCell);
  SetCell(store, 'a', 0, 0, 0x0D26);  // '&' in light magenta
  SetCell(store, 'a', 0, 1, 0x0026);  // '&' in black on black
  SetCell(store, 'a', 1, 0, 0x0D26);
  SetCell(store, 'a', 1, 1, 0x1F26);  // '&' in another colour: kept
  SetCell(store, 'b', 0, 0, 0x0026);
  SetCell(store, 'b', 0, 1, 0x07DB);
  // The flag -1 marks an image as stored; an image that is not stored gives no glyph, whatever its
  // cells hold.
  for (char32_t c : {U'a', U'b'}) store.Flag(CharacterIndexOf(c).value()) = -1;
  const TdfEncoding encoding = EncodeTdfFont(CutLcfFont(store), "AMP");
  // The count is of cells, not of distinct values: 'a' has 0x0D26 twice and 0x0026 once, which
  // makes 3, and its 0x1F26 is left out of the count.
  EXPECT_EQ(encoding.markersChanged, (std::vector<TdfEncoding::ChangedCells>{{U'a', 3}, {U'b', 1}}));
  GlyphFont font;
  ASSERT_EQ(DecodeTdfFont(encoding.bytes, 1, font), "");
  const Glyph& a = *font.Find(U'a');
  EXPECT_EQ(a.height, 2) << "no row lost to a marker";
  // Clearing the bright bit turns attribute 0x0D into 0x05, which no longer looks like a row's
  // end. A black on black '&' shows nothing, so a blank can take its place.
  EXPECT_EQ(a.cells, (std::vector<uint16_t>{0x0526, 0x0020, 0x0526, 0x1F26}))
      << "in 0x0D the same glyph without the bright bit; in 0x00 a blank, which shows the same";
  EXPECT_EQ(font.Find(U'b')->cells, (std::vector<uint16_t>{0x0020, 0x07DB, 0x0020, 0x0020})) << "the font's two rows";
}

TEST(TdfReaderTest, ReadsColourAndBlockFontsAndOnlyTheFirstFont) {
  // Colour: rows of different lengths, the last without its CR, a declared size larger than the cells.
  const std::string colour = TdfFile(2, {{'Z', Record(4, 3, std::string("\xDB\x1E\xDB\x4F\r\r\xB0\x07", 8) + '\0')}},
                                     TdfFile(2, {{'Y', Record(1, 1, std::string("\xDB\x1E\0", 3))}}).substr(20));
  ImportedFont font;
  ASSERT_EQ(ImportedOf(BytesOf(colour), font), "");
  // The second font was appended without its 20 signature bytes, as fonts follow one another in a
  // file. Taking 'Y' as well would make the count 2.
  EXPECT_EQ(font.font.glyphs.size(), 1u) << "the second font's 'Y' is not taken";
  const Glyph& z = *font.font.Find(U'Z');
  EXPECT_EQ(z.width, 4);
  EXPECT_EQ(z.height, 3);
  // A cell is the attribute in the high byte and the code in the low one, so the bytes DB 1E read
  // as 0x1EDB. Short rows are filled with blanks to the width of 4: two cells in the first row,
  // none in the second, one in the third.
  EXPECT_EQ(z.cells, (std::vector<uint16_t>{0x1EDB, 0x4FDB, kBlankCell, kBlankCell, kBlankCell, kBlankCell, kBlankCell,
                                            kBlankCell, 0x07B0, kBlankCell, kBlankCell, kBlankCell}));
  // Block: light grey cells, blanks (32 and 255) blank; characters outside the set are skipped.
  const std::string block = TdfFile(1, {{'b', Record(3, 1, "\xDB \xFF\xDC\r" + std::string(1, '\0'))},
                                        {'?', Record(1, 1, std::string("\xDB\0", 2))}});
  ASSERT_EQ(ImportedOf(BytesOf(block), font), "");
  EXPECT_EQ(font.font.glyphs.size(), 1u);
  // The record declares a width of 3 but its row holds four cells, and all four are read: the
  // declared size does not cut a row.
  EXPECT_EQ(font.font.Find(U'b')->cells,
            (std::vector<uint16_t>{0x07DB, kBlankCell, kBlankCell, 0x07DC}));
}

TEST(TdfReaderTest, GlyphsOverFourteenBySixteenAreCutAndTheirSizeKept) {
  std::string rows;
  for (int row = 0; row < 15; ++row) rows += std::string(20, '\xDB') + "\r";
  ImportedFont font;
  ASSERT_EQ(ImportedOf(BytesOf(TdfFile(1, {{'W', Record(20, 15, rows + '\0')}, {'w', Record(255, 255, std::string("\xB1\0", 2))}})), font), "");
  EXPECT_EQ(font.font.Find(U'W')->width, 16);
  EXPECT_EQ(font.font.Find(U'W')->height, 14);
  // GlyphSize takes rows first, while Record takes the width first, so Record(20, 15) is reported
  // as {15, 20}.
  EXPECT_EQ(font.cutFrom.at(U'W'), (GlyphSize{15, 20}));
  // 'w' holds a single cell. The size kept is the declared one, even where hardly any of it is
  // drawn.
  EXPECT_EQ(font.cutFrom.at(U'w'), (GlyphSize{255, 255})) << "the size it declares";
}

// One file the decoder must refuse. The problem is a part of the message, not the whole, so a row
// need spell out only the words that tell its case from the others.
struct BadFile {
  const char* name;
  std::string bytes;
  std::string problem;
};

std::vector<BadFile> BadFiles() {
  const std::string good = TdfFile(2, {{'A', Record(1, 1, std::string("\xDB\x1E\r\0", 4))}});
  std::string badMarker = good;
  // Byte 21 is the second byte of the font marker, directly after the 20 bytes of the signature.
  badMarker[21] = 'X';
  // The numbers in the messages follow from the sizes: 100 bytes less the signature's 20 leave 80
  // of the header. An empty record gives offset 0 in a block of 0 bytes, which already lies
  // outside. The 300 cells without an end byte must stop at the block's end and not be read
  // further.
  return {
      {"signature cut short", std::string(kTdfSignature.substr(0, 12)), "does not start with the signature"},
      {"signature only", std::string(kTdfSignature), "ends in its first font's header, 0 of its 213 bytes"},
      {"header cut short", good.substr(0, 100), "ends in its first font's header, 80 of its 213 bytes"},
      {"no font marker", badMarker, "the font marker 55 AA 00 FF is missing"},
      {"outline font", TdfFile(0, {{'A', Record(1, 1, std::string("A\0", 2))}}), "an outline font is not supported"},
      {"unknown type", TdfFile(9, {}), "unknown font type 9"},
      {"block past the end", TdfFile(2, {{'A', Record(1, 1, std::string("\xDB\x1E\0", 3))}}, "", 1),
       "glyph block of 6 bytes runs past the end of the file (5 bytes follow its header)"},
      {"block of 65535 bytes", TdfFile(2, {}, "", 65535), "glyph block of 65535 bytes runs past the end"},
      {"offset outside the block", TdfFile(2, {{'A', ""}}), "character 'A': its offset 0 lies outside the glyph block of 0 bytes"},
      {"size bytes cut short", TdfFile(2, {{'A', "\x01"}}), "character 'A': the glyph block ends in its width and height"},
      {"no end byte", TdfFile(2, {{'A', Record(1, 1, "\xDB\x1E\r")}}), "character 'A': its cells run past the end of the glyph block"},
      {"attribute missing", TdfFile(2, {{'A', Record(1, 1, "\xDB")}}), "ends inside a cell, before its attribute"},
      {"widths 255 without an end", TdfFile(1, {{'A', Record(255, 255, std::string(300, '\xDB'))}}), "no end byte 0"},
  };
}

TEST(TdfReaderTest, BadFilesAreRefusedWithTheReason) {
  for (const BadFile& bad : BadFiles()) {
    SCOPED_TRACE(bad.name);
    GlyphFont font;
    const std::string problem = DecodeTdfFont(BytesOf(bad.bytes), 1, font);
    EXPECT_NE(problem.find(bad.problem), std::string::npos) << problem;
  }
}

TEST(TdfReaderTest, BadFilesGiveNoFontFile) {
  TempFolder folder;
  for (const BadFile& bad : BadFiles()) {
    SCOPED_TRACE(bad.name);
    folder.Write("bad.tdf", bad.bytes);
    const CommandRun run = RunTool({"import", folder.Host("bad.tdf"), folder.Host("OUT.LCF")});
    EXPECT_EQ(run.code, kExitFailure);
    GlyphFont font;
    const std::string problem = DecodeTdfFont(BytesOf(bad.bytes), 1, font);
    // The file cut to 12 bytes is shorter than the signature, and its message from the command is
    // not compared. Its exit code and the folder's contents are still checked.
    if (bad.bytes.size() >= kTdfSignature.size()) {
      EXPECT_EQ(run.err, "tessalum: " + folder.Host("bad.tdf") + ": " + problem + "\n");
    }
    // The input is written under the same name each time, so the count stays 1 unless a failed
    // import leaves an output or a temporary file behind.
    EXPECT_EQ(folder.EntryCount(), 1u) << "nothing but the input";
  }
}

std::vector<std::string> RowsOf(const GlyphFont& font, char32_t code) {
  const Glyph* glyph = font.Find(code);
  // A missing glyph becomes a row of text, so a failed comparison prints "(none)" instead of the
  // test following a null pointer.
  return glyph == nullptr ? std::vector<std::string>{"(none)"} : RowsShown(*glyph);
}

// TheDraw's '&' marker: directly before a row's or the glyph's end, with no attribute after it, it
// is no cell; anywhere else '&' is a cell, in colour and block fonts alike.
TEST(TdfReaderTest, TheAmpersandMarkerBeforeAnEndIsNoCell) {
  struct Case {
    const char* name;
    uint8_t type;
    std::string record;
    std::vector<std::string> rows;
  };
  // In a colour font the byte after '&' decides: 0 or a carriage return makes it the marker, while
  // another value such as 0x0E is its attribute. In the second case the first row is left with one
  // cell and is shown filled to the width of 2.
  const std::vector<Case> cases = {
      {"colour: before the glyph's end", 2, Record(1, 1, std::string("\xD9\x09&\0", 4)), {"┘"}},
      {"colour: before a row's end", 2, Record(2, 2, std::string("\xDA\x01&\r\xC4\x01\xC4\x01\0", 9)), {"┌ ", "──"}},
      {"colour: a '&' cell inside a row", 2, Record(2, 1, std::string("&\x0E\xDB\x0E\0", 5)), {"&█"}},
      {"colour: a '&' cell before the end", 2, Record(2, 1, std::string("\xDB\x0E&\x0E\0", 5)), {"█&"}},
      {"block: before the glyph's end", 1, Record(1, 1, std::string("\xDB&\0", 3)), {"█"}},
      {"block: before a row's end", 1, Record(1, 2, std::string("\xDB&\r\xDF\0", 5)), {"█", "▀"}},
      {"block: a '&' cell inside a row", 1, Record(2, 1, std::string("&\xDB\0", 3)), {"&█"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // A second glyph after it: a swallowed end byte would run the first into it.
    const std::string file = TdfFile(test.type, {{'A', test.record}, {'B', Record(1, 1, std::string(test.type == 2 ? "\xB0\x07\0" : "\xB0\0", test.type == 2 ? 3 : 2))}});
    GlyphFont font;
    ASSERT_EQ(DecodeTdfFont(BytesOf(file), 1, font), "");
    EXPECT_EQ(RowsOf(font, U'A'), test.rows);
    EXPECT_EQ(RowsOf(font, U'B'), std::vector<std::string>{"░"});
  }
}

// DecodeTdfFont gives each character the font holds, unlike the import, which keeps those of the
// set. The 3 passed to TdfFont is the letter spacing expected back.
TEST(TdfReaderTest, EveryCharacterOfTheFontWithItsSpacingAndSpace) {
  const std::string file = std::string(kTdfSignature) +
                           TdfFont(2, {{'?', Record(2, 1, std::string("\xDB\x0E\xDB\x0E\0", 5))}, {'i', Record(1, 3, std::string("\xDB\x0E\0", 3))}},
                                   0, "WIDE", 3);
  GlyphFont font;
  ASSERT_EQ(DecodeTdfFont(BytesOf(file), 1, font), "");
  ASSERT_EQ(font.glyphs.size(), 2u);
  EXPECT_NE(font.Find(U'?'), nullptr) << "'?' is no character of the set, yet the font has it";
  EXPECT_EQ(font.letterSpacing, 3);
  EXPECT_EQ(font.spaceWidth, std::nullopt) << "no space of its own: render takes the narrowest glyph";
  // 'i' has one cell but declares 3 rows, and the declared height counts. '?' keeps its own height
  // of 1 and is not stretched to the font's.
  EXPECT_EQ(font.height, 3) << "the highest glyph";
  EXPECT_EQ(font.Find(U'?')->height, 1);
}

TEST(TdfReaderTest, FilesOfSeveralFontsListEachAndGiveAnyByNumber) {
  const std::string outline = TdfFont(0, {{'A', Record(1, 1, std::string("A\0", 2))}}, 0, "LINES");
  const std::string colour = TdfFont(2, {{'A', Record(1, 1, std::string("\xDB\x1E\0", 3))}, {'B', Record(1, 1, std::string("\xDB\x1E\0", 3))}}, 0, "METAL", 2);
  const std::string block = TdfFont(1, {{'A', Record(1, 1, std::string("\xB2\0", 2))}}, 0, "BRICK");
  // The 0 where a fourth font's marker would stand ends the list, so the bytes after it are
  // neither read as a font nor reported as a problem.
  const std::string file = std::string(kTdfSignature) + outline + colour + block + std::string(1, '\0') + "\x1ASAUCE00";
  TdfDirectory directory;
  ASSERT_EQ(ReadTdfDirectory(BytesOf(file), directory), "");
  ASSERT_EQ(directory.fonts.size(), 3u);
  EXPECT_EQ(directory.problem, "");
  const std::vector<std::tuple<std::string, std::string, int>> expected = {
      {"LINES", "outline", 1}, {"METAL", "colour", 2}, {"BRICK", "block", 1}};
  for (std::size_t k = 0; k < expected.size(); ++k) {
    // Fonts are numbered from 1 in file order, and an outline font takes a number too: METAL is
    // font 2 although it is the first that can be used.
    EXPECT_EQ(directory.fonts[k].number, static_cast<int>(k + 1));
    EXPECT_EQ(std::tie(directory.fonts[k].name, directory.fonts[k].typeName, directory.fonts[k].characters),
              std::tie(std::get<0>(expected[k]), std::get<1>(expected[k]), std::get<2>(expected[k])));
  }
  GlyphFont font;
  EXPECT_EQ(DecodeTdfFont(BytesOf(file), 1, font),
            "font 1 'LINES' is an outline font, which is not supported (only colour and block fonts are); "
            "fonts 2 'METAL' (colour), 3 'BRICK' (block) of this file can be used (--font N)");
  ASSERT_EQ(DecodeTdfFont(BytesOf(file), 2, font), "");
  EXPECT_EQ(font.letterSpacing, 2);
  EXPECT_EQ(font.Find(U'A')->cells, std::vector<uint16_t>{0x1EDB});
  ASSERT_EQ(DecodeTdfFont(BytesOf(file), 3, font), "");
  EXPECT_EQ(font.Find(U'A')->cells, std::vector<uint16_t>{0x07B2});
  EXPECT_EQ(DecodeTdfFont(BytesOf(file), 4, font), "there is no font 4: the file holds 3 fonts");

  // A font cut short ends the list; the fonts before it stay usable.
  const std::string cut = std::string(kTdfSignature) + colour + block.substr(0, block.size() - 1);
  // Reading the directory succeeds although the last font is damaged. The reason is kept in
  // directory.problem, and decoding that font returns the same text.
  ASSERT_EQ(ReadTdfDirectory(BytesOf(cut), directory), "");
  EXPECT_EQ(directory.fonts.size(), 1u);
  EXPECT_EQ(directory.problem, "font 2's glyph block of 4 bytes runs past the end of the file (3 bytes follow its header)");
  EXPECT_EQ(DecodeTdfFont(BytesOf(cut), 1, font), "");
  EXPECT_EQ(DecodeTdfFont(BytesOf(cut), 2, font), directory.problem);
}

}  // namespace
}  // namespace tessalum::test::conversion
