// 'tessalum info': the whole description of the small test font and of an empty one, the header
// cases (accepted, accepted with one field wrong, rejected yet described), bytes past the font, and
// the files it cannot describe.
#include <string>

#include "tests/cli/lcf_tool_rig.h"

namespace tessalum::test::lcftools {
namespace {

// Runs the info command on files written into the fixture's temporary folder and checks its exit
// code, standard output and error text. A test either encodes a FontStore straight into a file, or
// takes its bytes as a string, alters them and writes the result, so a changed header or length is
// one step from a good font. The small and empty fonts have long stretches of output compared word
// for word. The tests of headers, version and length pick single lines by label, so other lines
// can change without disturbing them.
class InfoTest : public LcfToolTest {
 protected:
  CommandRun Info(const std::string& path) { return RunTool({"info", path}); }
  // The line of the output that starts with label.
  static std::string LineOf(const std::string& text, const std::string& label) {
    // The newline in front ties the label to the start of a line, so a label inside other text
    // does not match. It also means that the first line of the output, "File:", cannot be found
    // this way.
    const std::size_t at = text.find("\n" + label);
    // A missing line comes back as text, so the caller's comparison fails and shows which label
    // was absent.
    if (at == std::string::npos) return "(no line " + label + ")";
    // The count leaves out the newline at both ends. If the last line has no newline, find gives
    // npos and substr cuts the huge count at the end of the text.
    return text.substr(at + 1, text.find('\n', at + 1) - at - 1);
  }
};

TEST_F(InfoTest, DescribesTheSmallFont) {
  const std::string path = WriteFont("SMALL.LCF", SmallFont());
  const CommandRun run = Info(path);
  EXPECT_EQ(run.outcome.exitCode, kExitSuccess);
  EXPECT_EQ(run.err, "");
  // The expected numbers follow from SmallFont's Draw calls, which count from 0: 'b' has four rows
  // from top 1, hence rows 2-5, and these also span the other glyphs. The blank inside "# #"
  // counts, so 'c' is 3 wide. The stored '.' has width 0 but does not make the space 0, as only
  // glyphs with visible cells compete for the narrowest.
  EXPECT_EQ(run.out, "File:       " + path + "\n" +
                         "Size:       35112 bytes\n"
                         "Header:     accepted (signature \"TESSALUM\", check word 0x2B87)\n"
                         "Version:    100 (0x0064)\n"
                         "Stored:     6 of 78 characters\n"
                         "Rows:       2-5 (4 of 14, the rows render prints)\n"
                         "Space:      2 columns (the narrowest glyph, render's default)\n"
                         "\n"
                         "Character  Width  Columns  Rows\n"
                         "A              3  2-4      3-5\n"
                         "b              2  2-3      2-5\n"
                         "c              3  2-4      4-4\n"
                         ".              0  blank\n"
                         "-              2  2-3      4-4\n"
                         "=              2  2-3      4-4\n"
                         "\n"
                         "Not stored: B C D E F G H I J K L M N O P Q R S T U V W X Y Z a d e f g h i j k l m n o p q r "
                         "s t u v w x y z 0 1 2 3 4 5 6 7 8 9 , ; : ! # $ % & * + [ ] \\\n");
}

TEST_F(InfoTest, DescribesAnEmptyFont) {
  const std::string path = WriteFont("EMPTY.LCF", FontStore{});
  const CommandRun run = Info(path);
  EXPECT_EQ(run.outcome.exitCode, kExitSuccess);
  // Compares from "Stored:" to the end, so the lines before it are not checked here. With nothing
  // stored, the table of characters and its headings are left out altogether. Were "Stored:"
  // missing, substr would throw and the test would fail.
  EXPECT_EQ(run.out.substr(run.out.find("Stored:")),
            "Stored:     0 of 78 characters\n"
            "Rows:       none (no stored character has a visible cell)\n"
            "Space:      0 columns (the narrowest glyph, render's default)\n"
            "\n"
            "Not stored: A B C D E F G H I J K L M N O P Q R S T U V W X Y Z a b c d e f g h i j k l m n o p q r s t u v "
            "w x y z 0 1 2 3 4 5 6 7 8 9 . , ; : ! # $ % & * - + = [ ] \\\n");
}

struct HeaderCase {
  // Becomes the end of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  std::string header;  // the first 12 bytes
  // The expected text after the "Header:" label and its padding, which the test adds.
  std::string line;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const HeaderCase& c, std::ostream* out) { *out << c.name; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test beside the one InfoTest already inherits.
class InfoHeaderTest : public InfoTest, public ::testing::WithParamInterface<HeaderCase> {};

// A header is described whatever it is, and a rejected one still gives exit code 0.
TEST_P(InfoHeaderTest, DescribesTheHeader) {
  std::string bytes = FontBytes(SmallFont());
  // Twelve bytes replace twelve, so the length and the glyphs stay as they were. A case with a
  // header of another length would shift everything behind it.
  bytes.replace(0, 12, GetParam().header);
  const CommandRun run = Info(WriteBytes("HEADER.LCF", bytes));
  EXPECT_EQ(run.outcome.exitCode, kExitSuccess);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(LineOf(run.out, "Header:"), "Header:     " + GetParam().line);
  EXPECT_EQ(LineOf(run.out, "Stored:"), "Stored:     6 of 78 characters");
}

// Each header is 8 signature bytes, then the version and the check word, low byte first: \x34\x12
// reads as 0x1234. The explicit length 12 is needed because the zero bytes would end a plain C
// string early. Only the case with both signature and check word wrong is rejected; its signature
// also shows how control bytes, quotes and backslashes are escaped.
INSTANTIATE_TEST_SUITE_P(
    Headers, InfoHeaderTest,
    ::testing::Values(
        HeaderCase{"CheckWordDiffers", std::string("TESSALUM\x01\x00\x34\x12", 12),
                   "accepted (signature \"TESSALUM\"; the check word 0x1234 differs from 0x2B87, which the editor "
                   "allows)"},
        HeaderCase{"SignatureDiffers", std::string("tessalum\x64\x00\x87\x2B", 12),
                   "accepted (check word 0x2B87; the signature \"tessalum\" differs from \"TESSALUM\", which the "
                   "editor allows)"},
        HeaderCase{"BothDiffer", std::string("QK\x03\x04\"\\ \x7F\x64\x00\x00\x00", 12),
                   "rejected by the editor: the signature \"QK\\x03\\x04\\\"\\\\ \\x7F\" and the check word 0x0000 "
                   "both differ from a font file's (\"TESSALUM\", 0x2B87)"}),
    [](const ::testing::TestParamInfo<HeaderCase>& info) { return std::string(info.param.name); });

TEST_F(InfoTest, VersionWordAsFound) {
  std::string bytes = FontBytes(SmallFont());
  // Two different bytes reveal the byte order: low byte first gives 2 * 256 + 1 = 513, the other
  // way round would give 258.
  bytes[8] = '\x01';
  bytes[9] = '\x02';
  EXPECT_EQ(LineOf(Info(WriteBytes("V.LCF", bytes)).out, "Version:"), "Version:    513 (0x0201)");
}

TEST_F(InfoTest, BytesPastTheFontAreIgnored) {
  const CommandRun run = Info(WriteBytes("LONG.LCF", FontBytes(SmallFont()) + std::string(88, 'x')));
  EXPECT_EQ(run.outcome.exitCode, kExitSuccess);
  EXPECT_EQ(LineOf(run.out, "Size:"), "Size:       35200 bytes (the 88 past the font's 35112 are ignored)");
  EXPECT_EQ(LineOf(run.out, "Stored:"), "Stored:     6 of 78 characters");
}

TEST_F(InfoTest, FilesItCannotDescribe) {
  // Too short to hold a font, which is a failure with nothing on standard output, unlike a
  // full-length file with a rejected header.
  const std::string shortFile = WriteBytes("SHORT.LCF", std::string(100, '\0'));
  CommandRun run = Info(shortFile);
  EXPECT_EQ(run.outcome.exitCode, kExitFailure);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "tessalum: " + shortFile + ": not a font file: 100 bytes, a font file has 35112; nor is it a FIGlet, TOIlet or TheDraw-style font\n");
  folder.MakeDirectory("DIR.LCF");
  run = Info(folder.Host("DIR.LCF"));
  EXPECT_EQ(run.outcome.exitCode, kExitFailure);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "tessalum: " + folder.Host("DIR.LCF") + ": is a directory, not a regular file\n");
}

}  // namespace
}  // namespace tessalum::test::lcftools
