// The FIGlet font writer and reader: the header and the layout figlet needs (byte-counted longest
// line, full width, the space of hardblanks, empty FIGcharacters), the hardblank and endmarks moved
// off characters the glyphs show; reading LF and CR-LF lines, endmarks, hardblanks, code tags in
// three bases, glyphs cut to 14 x 16 with their size kept, and the files refused with the reason.
#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "formats/flf_font.h"
#include "tests/cli/conversion_rig.h"

namespace tessalum::test::conversion {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The FIGcharacter rows of the k-th character in the file (0 the space) of a font without code tags.
std::vector<std::string> FigCharacter(const std::vector<std::string>& lines, int comments, int height, int k) {
  const auto first = lines.begin() + 1 + comments + k * height;
  return {first, first + height};
}

std::string Encoded(const GlyphFont& glyphs, FlfDrawing drawing = {}) {
  std::string text;
  EXPECT_EQ(EncodeFlfFont(glyphs, "SAMPLE.LCF", text, drawing), "");
  return text;
}

std::string Decoded(const std::string& text, ImportedFont& font) { return ImportedOf(BytesOf(text), font); }

TEST(FlfWriterTest, HeaderAndLayoutAreWhatFigletReads) {
  FontStore store;
  store.images.fill(kBlankCell);
  Paint(store, 'A', 2, 5, U"╔═╗", 0x1E);
  Paint(store, 'A', 3, 5, U"╠═╣", 0x1E);
  Paint(store, 'i', 3, 0, U"║", 0x1E);
  const std::string text = Encoded(CutLcfFont(store));
  const std::vector<std::string> lines = Lines(text);
  // Longest line: "╠═╣$@@", three 3-byte glyphs, the letter gap and two endmarks.
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "flf2a$ 2 2 12 -1 3 0 0 0");
  EXPECT_EQ(lines.size(), 1u + 3 + 102 * 2) << "95 + 7 required FIGcharacters of 2 rows, no code tags";
  EXPECT_TRUE(text.ends_with("@@\n"));
  EXPECT_NE(lines[1].find("SAMPLE.LCF"), std::string::npos);
  std::size_t longest = 0;
  for (std::size_t k = 4; k < lines.size(); ++k) longest = std::max(longest, lines[k].size());
  EXPECT_EQ(longest, 12u);

  // Every glyph carries render's letter gap (spacing 1) in hardblanks, the space too.
  EXPECT_EQ(FigCharacter(lines, 3, 2, 0), (std::vector<std::string>{"$$@", "$$@@"})) << "the space: as wide as 'i'";
  EXPECT_EQ(FigCharacter(lines, 3, 2, 'A' - 32), (std::vector<std::string>{"╔═╗$@", "╠═╣$@@"}));
  EXPECT_EQ(FigCharacter(lines, 3, 2, 'i' - 32), (std::vector<std::string>{" $@", "║$@@"})) << "rows 2 and 3 of the font";
  EXPECT_EQ(FigCharacter(lines, 3, 2, 'B' - 32), (std::vector<std::string>{"@", "@@"})) << "a missing character is empty";
  EXPECT_EQ(FigCharacter(lines, 3, 2, '~' - 32), (std::vector<std::string>{"@", "@@"}));
  EXPECT_EQ(FigCharacter(lines, 3, 2, 101), (std::vector<std::string>{"@", "@@"})) << "223, the last required";

  // The spacing and the space given: a gap of 3, a space of 2 and the gap after it.
  const std::vector<std::string> spaced = Lines(Encoded(CutLcfFont(store), {3, 2, nullptr, false, std::nullopt, {}}));
  EXPECT_EQ(FigCharacter(spaced, 3, 2, 0), (std::vector<std::string>{"$$$$$@", "$$$$$@@"}));
  EXPECT_EQ(FigCharacter(spaced, 3, 2, 'i' - 32), (std::vector<std::string>{" $$$@", "║$$$@@"}));

  // A space of its own, drawn as it is with the gap after it, and the print direction.
  const Glyph space{2, 1, {0x077E, 0x077E}};
  const std::vector<std::string> own = Lines(Encoded(CutLcfFont(store), {1, std::nullopt, &space, true, std::nullopt, {}}));
  EXPECT_EQ(own[0], "flf2a$ 2 2 12 -1 3 1 0 0") << "printed right to left";
  EXPECT_EQ(FigCharacter(own, 3, 2, 0), (std::vector<std::string>{"~~$@", "  $@@"}));
}

// A FIGlet font's own layout goes into the header, its glyphs without a gap and its hardblanks
// where they were, so that figlet brings them together as the font does.
TEST(FlfWriterTest, TheFontsOwnLayoutAndHardblanksAreKept) {
  FontStore store;
  store.images.fill(kBlankCell);
  Paint(store, 'A', 0, 0, U"/\\", 0x07);
  Paint(store, 'A', 1, 0, U"||", 0x07);
  const GlyphFont glyphs = CutLcfFont(store);
  FigletLayout layout{{FigletFit::kSmushing, 0b100001}, {FigletFit::kFitting, 0}};
  FlfDrawing drawing{1, std::nullopt, nullptr, false, layout, {{U'A', {0, 3}}}};
  const std::string text = Encoded(glyphs, drawing);
  GlyphFont back;
  ASSERT_EQ(DecodeFigletFont(BytesOf(text), back), "");
  ASSERT_TRUE(back.figletLayout);
  layout.hardblank = U'$';
  EXPECT_EQ(*back.figletLayout, layout);
  EXPECT_EQ(back.hardblanks.at(U'A'), (std::vector<uint32_t>{0, 3})) << "the hardblanks where they were";
  EXPECT_EQ(FigCharacter(Lines(text), 3, 2, 'A' - 32), (std::vector<std::string>{"$\\@", "|$@@"})) << "no letter gap";
}

TEST(FlfWriterTest, HardblankAndEndmarksAvoidWhatTheGlyphsShow) {
  FontStore store;
  store.images.fill(kBlankCell);
  Paint(store, '$', 0, 0, U"$@", 0x07);
  Paint(store, '$', 1, 0, U"@!", 0x07);
  Paint(store, 'x', 0, 0, U"#", 0x07);
  Paint(store, 'x', 1, 0, U"#", 0x07);
  const std::string text = Encoded(CutLcfFont(store), {0, std::nullopt, nullptr, false, std::nullopt, {}});  // no gap: rows end in the glyphs
  const std::vector<std::string> lines = Lines(text);
  ASSERT_FALSE(lines.empty());
  // '$' and '!' are shown: the hardblank is the next printable character no glyph shows.
  EXPECT_TRUE(lines[0].starts_with("flf2a\" 2 2 ")) << lines[0];
  EXPECT_EQ(FigCharacter(lines, 3, 2, 0), (std::vector<std::string>{"\"@", "\"@@"}));
  // A row ending in '@' takes the next endmark that is neither a row's end nor the hardblank.
  EXPECT_EQ(FigCharacter(lines, 3, 2, '$' - 32), (std::vector<std::string>{"$@#", "@!##"}));
  EXPECT_EQ(FigCharacter(lines, 3, 2, 'x' - 32), (std::vector<std::string>{"#@", "#@@"}));

  ImportedFont font;
  ASSERT_EQ(Decoded(text, font), "");
  ExpectSameCharacters(CutLcfFont(store), font.font);
}

TEST(FlfReaderTest, ReadsRowsEndmarksHardblanksAndCodeTags) {
  // LF and CR-LF lines mixed; blanks before the endmark are the glyph's; '#' is the hardblank;
  // blanks after the endmark are ignored; a later code tag replaces a required character; tags in
  // decimal, hex and octal; a negative tag, a character outside the set and blank lines skipped.
  std::string text = FlfText("# 2 2 12 -1 2 0 0 4", 2,
                             {{'A', {"╔═╗ @\r", "║#║ @@  "}}, {'B', {"xx@", "xx@@"}}, {'.', {"  $", "▄ $$"}}},
                             {"a comment", "another\r"},
                             "\n66\r\n██@\n██@@\n0x61 small a\n░@\n▒@@\n\n061\n1@\n1@@\n-2\n?@\n?@@\n196\n=@\n=@@\n");
  ImportedFont font;
  ASSERT_EQ(Decoded(text, font), "");
  EXPECT_EQ(font.font.glyphs.size(), 5u);
  const Glyph& a = *font.font.Find(U'A');
  EXPECT_EQ(a.width, 4);
  EXPECT_EQ(a.height, 2);
  EXPECT_EQ(a.cells, (std::vector<uint16_t>{0x07C9, 0x07CD, 0x07BB, kBlankCell, 0x07BA, kBlankCell, 0x07BA, kBlankCell}));
  EXPECT_EQ(RowsShown(*font.font.Find(U'B')), (std::vector<std::string>{"██", "██"}));
  EXPECT_EQ(RowsShown(*font.font.Find(U'a')), (std::vector<std::string>{"░", "▒"}));
  EXPECT_EQ(RowsShown(*font.font.Find(U'1')), (std::vector<std::string>{"1", "1"}));
  EXPECT_EQ(RowsShown(*font.font.Find(U'.')), (std::vector<std::string>{"  ", "▄ "}));
  EXPECT_TRUE(font.cutFrom.empty());
}

TEST(FlfReaderTest, FontsEndingBeforeTheSevenExtraCharactersAreRead) {
  std::string text = FlfText("$ 1 1 4 -1 0", 1, {{'Z', {"Z@@"}}});
  for (int k = 0; k < 7; ++k) text.resize(text.size() - 3);  // each "@@\n"
  ImportedFont font;
  ASSERT_EQ(Decoded(text, font), "");
  EXPECT_NE(font.font.Find(U'Z'), nullptr);
}

TEST(FlfReaderTest, GlyphsOverFourteenBySixteenAreCutAndTheirSizeKept) {
  std::vector<std::string> tall(15, std::string("▓") + "@");
  tall.back() += "@";
  const std::string wide = std::string(17, 'W') + "@";
  ImportedFont font;
  ASSERT_EQ(Decoded(FlfText("$ 15 15 20 -1 0", 15, {{'T', tall}, {'W', std::vector<std::string>(15, wide)}}), font), "");
  const Glyph& t = *font.font.Find(U'T');
  EXPECT_EQ(t.height, 14);
  EXPECT_EQ(t.width, 1);
  EXPECT_EQ(font.cutFrom.at(U'T'), (GlyphSize{15, 1}));
  const Glyph& w = *font.font.Find(U'W');
  EXPECT_EQ(w.width, 16);
  EXPECT_EQ(font.cutFrom.at(U'W'), (GlyphSize{15, 17}));
}

TEST(FlfReaderTest, ACharacterCodePage437LacksIsNamedWithItsPlace) {
  ImportedFont font;
  EXPECT_EQ(Decoded(FlfText("$ 2 2 8 -1 0", 2, {{'q', {"ab@", "a☃@@"}}}), font),
            "character 'q', row 2, column 2: U+2603 has no code page 437 glyph");
  EXPECT_EQ(Decoded(FlfText("$ 1 1 8 -1 0", 1, {{'k', {"\ta@@"}}}), font),
            "character 'k', row 1, column 1: U+0009 has no code page 437 glyph");
  // Outside the 78 characters a character that cannot be read is left out, never the font.
  EXPECT_EQ(Decoded(FlfText("$ 1 1 8 -1 0", 1, {{'?', {"\xFF\xFE@@"}}, {'a', {"a@@"}}}), font), "");
}

// Every character the font draws, at its full size, whatever form the file comes in.
TEST(FigletFontReaderTest, FlfTlfByteOrderMarkAndCrLfReadAlike) {
  // The space of three hardblanks, '?' (no character of the set), a code-tagged Hebrew letter and a
  // glyph with a blank column before its endmark.
  const std::string flf = FlfText("$ 2 2 8 -1 0 0 0 1", 2, {{' ', {"$$$@", "$$$@@"}}, {'?', {"?? @", "▄  @@"}}, {'A', {"/\\@", "/\\@@"}}},
                                  {}, "0x5D0 alef\n|@\n|@@\n");
  std::string crlf;
  for (char c : flf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const std::vector<std::pair<const char*, std::string>> forms = {
      {"flf2a", flf}, {"tlf2a", "tlf2a" + flf.substr(5)}, {"byte-order mark", "\xEF\xBB\xBF" + flf}, {"CR-LF", crlf}};
  for (const auto& [name, bytes] : forms) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(HasFigletSignature(BytesOf(bytes)));
    GlyphFont font;
    ASSERT_EQ(DecodeFigletFont(BytesOf(bytes), font), "");
    EXPECT_EQ(font.height, 2);
    EXPECT_EQ(font.spaceWidth, 3);
    EXPECT_EQ(font.letterSpacing, 0);
    EXPECT_FALSE(font.rightToLeft);
    EXPECT_EQ(RowsShown(*font.Find(U'?')), (std::vector<std::string>{"?? ", "▄  "})) << "the blank column is the glyph's";
    EXPECT_EQ(RowsShown(*font.Find(U'A')), (std::vector<std::string>{"/\\", "/\\"}));
    ASSERT_NE(font.Find(U'\u05D0'), nullptr);
    EXPECT_EQ(font.Find(U'B')->width, 0) << "an empty FIGcharacter is a glyph of no columns";
    EXPECT_TRUE(font.leftOut.empty());
  }
  EXPECT_FALSE(HasFigletSignature(BytesOf("flf")));
  EXPECT_FALSE(HasFigletSignature(BytesOf(
      "\xEF\xBB"
      "flf2a")));
}

TEST(FigletFontReaderTest, AHardblankWrittenInUtf8IsOneCharacter) {
  GlyphFont font;
  ASSERT_EQ(DecodeFigletFont(BytesOf(FlfText("\u00a0 1 1 4 -1 0", 1, {{'a', {"\u00a0a\u00a0@@"}}})), font), "");
  EXPECT_EQ(font.Find(U'a')->cells, (std::vector<uint16_t>{kBlankCell, 0x0761, kBlankCell}));
}

TEST(FigletFontReaderTest, PrintDirectionAndCharactersLeftOutWithTheReason) {
  struct Case {
    const char* header;
    bool rightToLeft;
  };
  for (const Case& test : {Case{"$ 1 1 4 -1 0", false}, Case{"$ 1 1 4 -1 0 0", false}, Case{"$ 1 1 4 -1 0 1", true},
                           Case{"$ 1 1 4 -1 0 1 0 0", true}}) {
    SCOPED_TRACE(test.header);
    GlyphFont font;
    ASSERT_EQ(DecodeFigletFont(BytesOf(FlfText(test.header, 1, {{'a', {"a@@"}}})), font), "");
    EXPECT_EQ(font.rightToLeft, test.rightToLeft);
  }
  GlyphFont font;
  ASSERT_EQ(DecodeFigletFont(BytesOf(FlfText("$ 1 1 8 -1 0", 1, {{'|', {"☃@@"}}, {'a', {"a@@"}}})), font), "");
  std::map<char32_t, std::string> reasons;
  for (const auto& [character, left] : font.leftOut) reasons[character] = LeftOutReason(left);
  EXPECT_EQ(reasons, (std::map<char32_t, std::string>{
                         {U'|', "character '|' (code 124), row 1, column 1: U+2603 has no code page 437 glyph"}}));
  EXPECT_EQ(font.Find(U'|'), nullptr);
  EXPECT_NE(font.Find(U'a'), nullptr);
  EXPECT_FALSE(font.latin1Line);
}

// A font with a byte that is not UTF-8 is read as Latin-1, as figlet reads it: every byte one
// character, a hardblank byte above 127 that hardblank; a UTF-8 font is not.
TEST(FlfReaderTest, FontsThatAreNotUtf8AreLatin1) {
  struct Case {
    const char* name;
    std::string text;
    std::optional<long long> latin1Line;
    std::map<char32_t, std::vector<uint16_t>> cells;
    std::vector<char32_t> leftOut;
  };
  const std::vector<Case> cases = {
      {"Latin-1 letters", FlfText("$ 1 1 8 -1 1", 1, {{'A', {"\xC4\xD6@@"}}, {'b', {"\xC3@@"}}}, {"by nobody"}), 36, {{U'A', {0x078E, 0x0799}}}, {U'b'}},
      {"a hardblank byte above 127", FlfText("\x81 1 1 8 -1 0", 1, {{' ', {"\x81\x81\x81@@"}}, {'A', {"#\x81#@@"}}}), 1, {{U' ', {kBlankCell, kBlankCell, kBlankCell}}, {U'A', {0x0723, kBlankCell, 0x0723}}}, {}},
      {"bytes that are no UTF-8 sequence", FlfText("$ 1 1 8 -1 0", 1, {{'a', {"a\xC0\xAF@@"}}, {'c', {"\xE2@@"}}}), 67, {{U'c', {0x0783}}}, {U'a'}},
      {"UTF-8 stays UTF-8", FlfText("$ 1 1 8 -1 0", 1, {{'A', {"Ä═@@"}}}), std::nullopt, {{U'A', {0x078E, 0x07CD}}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GlyphFont font;
    ASSERT_EQ(DecodeFigletFont(BytesOf(c.text), font), "");
    EXPECT_EQ(font.latin1Line, c.latin1Line);
    for (const auto& [character, cells] : c.cells) {
      ASSERT_NE(font.Find(character), nullptr);
      EXPECT_EQ(font.Find(character)->cells, cells);
    }
    std::vector<char32_t> leftOut;
    for (const auto& [character, reason] : font.leftOut) leftOut.push_back(character);
    EXPECT_EQ(leftOut, c.leftOut);
  }
  const CommandRun run = RunTool({"import", "-", "-"}, cases[0].text);
  EXPECT_NE(run.err.find("tessalum: warning: -: the font is not UTF-8 (line 36 is not): read as Latin-1, as figlet reads it\n"),
            std::string::npos)
      << run.err;
}

struct BadFile {
  const char* name;
  std::string bytes;
  std::string problem;  // a part of the message
};

std::vector<BadFile> BadFiles() {
  const std::string good = FlfText("$ 2 2 8 -1 0", 2, {{'A', {"ab@", "cd@@"}}});
  std::string truncated = good.substr(0, good.find("ab@") + 4);
  return {
      {"signature only", "flf2a", "ends before its hardblank"},
      {"height not a number", "flf2a$ x 1 2 -1 0\n", "height is not a whole number: 'x'"},
      {"height 2^31", "flf2a$ 2147483648 1 2 -1 0\n", "height 2147483648 is out of range"},
      {"height far too large", "flf2a$ 99999999999999999999 1 2 -1 0\n", "is out of range"},
      {"height 2^31 - 1", "flf2a$ 2147483647 1 2 -1 0\n@\n", "ends in the FIGcharacter of code 32, after 1 of its 2147483647 rows"},
      {"height 0", "flf2a$ 0 1 2 -1 0\n", "height 0 is not at least 1"},
      {"negative height", "flf2a$ -4 1 2 -1 0\n", "height -4 is not at least 1"},
      {"longest line 0", "flf2a$ 2 2 0 -1 0\n", "longest line length 0 is not at least 1"},
      {"longest line huge", "flf2a$ 2 2 4294967296 -1 0\n", "longest line length 4294967296 is out of range"},
      {"comment lines 10^9", "flf2a$ 2 2 8 -1 1000000000\nonly one\n", "after 1 of the 1000000000 comment lines"},
      {"negative comment lines", "flf2a$ 2 2 8 -1 -1\n", "comment line count -1 is negative"},
      {"negative code-tag count", "flf2a$ 2 2 8 -1 0 0 0 -3\n", "code-tag count -3 is negative"},
      {"no comment line count", "flf2a$ 2 2 8 -1\n", "the header has no comment line count"},
      {"ends before the characters", "flf2a$ 2 2 8 -1 0\n", "ends before the FIGcharacter of code 32"},
      {"ends inside a character", truncated, "ends in the FIGcharacter of 'A' (code 65), after 1 of its 2 rows"},
      {"ends between characters", good.substr(0, good.find("ab@")), "ends before the FIGcharacter of 'A' (code 65)"},
      {"code tag not a number", good + "sixty-five\nx@\nx@@\n", "a code tag was expected, not 'sixty-five'"},
      {"code tag out of range", good + "0x1FFFFFFFF\nx@\nx@@\n", "code tag '0x1FFFFFFFF' is out of range"},
      {"code-tagged character cut short", good + "0x41\nx@\n", "ends in the FIGcharacter of 'A' (code 65), after 1 of its 2 rows"},
  };
}

TEST(FlfReaderTest, BadFilesAreRefusedWithTheReason) {
  for (const BadFile& bad : BadFiles()) {
    SCOPED_TRACE(bad.name);
    ImportedFont font;
    const std::string problem = Decoded(bad.bytes, font);
    EXPECT_NE(problem.find(bad.problem), std::string::npos) << problem;
  }
}

// The same files through the command: exit 1, the file and the problem named, no font file.
TEST(FlfReaderTest, BadFilesGiveNoFontFile) {
  TempFolder folder;
  for (const BadFile& bad : BadFiles()) {
    SCOPED_TRACE(bad.name);
    folder.Write("bad.flf", bad.bytes);
    const CommandRun run = RunTool({"import", folder.Host("bad.flf"), folder.Host("OUT.LCF")});
    EXPECT_EQ(run.code, kExitFailure);
    EXPECT_TRUE(run.err.starts_with("tessalum: " + folder.Host("bad.flf") + ": ")) << run.err;
    EXPECT_NE(run.err.find(bad.problem), std::string::npos) << run.err;
    EXPECT_FALSE(folder.Exists("OUT.LCF"));
    EXPECT_EQ(folder.EntryCount(), 1u) << "nothing but the input";
  }
}

}  // namespace
}  // namespace tessalum::test::conversion
