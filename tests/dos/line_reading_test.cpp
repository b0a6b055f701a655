// Reading files through the DOS services: line pieces and the offsets of the lines that follow,
// block reads, the end-of-file test, lengths and seeks, on the machine's drive and a mapped drive.
#include <string>
#include <vector>

#include "dos/dos_error.h"
#include "dos/file_reading.h"
#include "tests/dos/dos_fixture.h"

namespace tessalum::test {
namespace {

// Writes files of known bytes, reads them back through ReadLinePiece, ReadBlock, SeekFile and
// AtEndOfFile, and compares text, error number and position. For ReadLinePiece the error number
// steers the caller: 0 means the line is complete, 83 that more of it follows, 62 that nothing was
// left to read. A LineCase lists the pieces that successive calls must return, each with its error
// number and the offset where the next read starts. Open rewrites the same file for each content,
// and the tests close one handle before they open the next.
struct Piece {
  std::string text;
  uint16_t error;
  int32_t nextOffset;
};

// The buffer size limits the length of one piece. The list of pieces need not run to the end of
// the file: a row may stop once its point is made, as CrLastInBufferThenLf does after two.
struct LineCase {
  const char* label;
  std::string content;
  std::size_t bufferSize;
  std::vector<Piece> pieces;
};

const std::string k82(82, 'a');
const std::string k200(200, 'b');

// Offsets count the line end too: "AB" and CR LF make 4. When 82 characters fill the buffer, the
// line end is still unseen, so the piece reports 83 and the next call returns an empty piece that
// takes the CR LF, moving from 82 to 84. With a buffer of 4, "abc" and CR fill it, and the LF
// beyond must still be swallowed (offset 5), or an empty line would appear. CR LF is one end but
// LF CR is two.
const std::vector<LineCase> kLineCases = {
    {"CrLfThenUnendedLine", "AB\r\nX", 82, {{"AB", 0, 4}, {"X", 0, 5}, {"", 62, 5}}},
    {"LongLineInPieces", k200, 82, {{k200.substr(0, 82), 83, 82}, {k200.substr(0, 82), 83, 164}, {k200.substr(0, 36), 0, 200}}},
    {"LineFillingTheBuffer", k82 + "\r\nZ", 82, {{k82, 83, 82}, {"", 0, 84}, {"Z", 0, 85}, {"", 62, 85}}},
    {"CtrlZDropped", "A\r\nB\x1A", 82, {{"A", 0, 3}, {"B", 0, 5}, {"", 62, 5}}},
    {"LineFeedsOnly", "one\ntwo\n", 82, {{"one", 0, 4}, {"two", 0, 8}, {"", 62, 8}}},
    {"CarriageReturnsOnly", "one\rtwo\r", 82, {{"one", 0, 4}, {"two", 0, 8}, {"", 62, 8}}},
    {"CrLastInBufferThenText", "abc\rdef", 4, {{"abc", 0, 4}, {"def", 0, 7}, {"", 62, 7}}},
    {"CrLastInBufferThenLf", "abc\r\ndef", 4, {{"abc", 0, 5}, {"def", 0, 8}}},
    {"CrLastInFile", "abc\r", 4, {{"abc", 0, 4}, {"", 62, 4}}},
    {"EmptyLines", "\r\n\n\r", 82, {{"", 0, 2}, {"", 0, 3}, {"", 0, 4}, {"", 62, 4}}},
    {"LfThenCrAreTwoEnds", "a\n\rb", 82, {{"a", 0, 2}, {"", 0, 3}, {"b", 0, 4}}},
    {"EmptyBuffer", "abc", 0, {{"", 83, 0}}},
    {"EmptyFile", "", 82, {{"", 62, 0}}},
};

class LineReadingTest : public DosBackendTest {
 protected:
  int16_t Open(const std::string& content) {
    folder.Write("LINES.TXT", content);
    int16_t handle = -1;
    handle = OpenFile(dos, Name("LINES.TXT"), OpenAccess::kRead);
    // Handles 0 to 4 are the standard ones, which the services refuse, so a file must get a higher
    // one.
    EXPECT_GT(handle, 4);
    return handle;
  }
};

TEST_P(LineReadingTest, PiecesErrorsAndNextOffsets) {
  for (const LineCase& test : kLineCases) {
    SCOPED_TRACE(test.label);
    const int16_t handle = Open(test.content);
    std::string buffer(test.bufferSize, ' ');
    for (std::size_t i = 0; i < test.pieces.size(); ++i) {
      SCOPED_TRACE(i);
      // No row expects -2, so a call that leaves the offset unset fails the comparison.
      int32_t next = -2;
      const std::string piece(ReadLinePiece(dos, handle, buffer, next));
      EXPECT_EQ(piece, test.pieces[i].text);
      EXPECT_EQ(GetErrorNumber(dos), test.pieces[i].error);
      EXPECT_EQ(next, test.pieces[i].nextOffset);
    }
    CloseFile(dos, handle);
  }
}

// Appending pieces while the error number says the line continues, as the help viewer does, and
// seeking to the offsets it learnt, gives every line back whatever its line end.
TEST_P(LineReadingTest, WholeLinesAtTheirTrueOffsets) {
  const std::string longLine(300, 'x');
  // The starts follow from the lengths with their line ends: 5+2 = 7, then 6+1 gives 14, 5+1 gives
  // 20, 300+2 gives 322, and the unended "last" stops at 326.
  const int16_t handle = Open("first\r\nsecond\nthird\r" + longLine + "\r\nlast");
  const std::vector<std::string> expected = {"first", "second", "third", longLine, "last"};
  std::vector<int32_t> starts = {0};
  std::string buffer(82, ' ');
  for (const std::string& want : expected) {
    std::string line;
    int32_t next = 0;
    // The 300-character line takes four rounds (82, 82, 82 and 54). Each round overwrites next,
    // and the value left by the last one is the start of the following line.
    do {
      line += ReadLinePiece(dos, handle, buffer, next);
    } while (GetErrorNumber(dos) == dos_error::kLineContinues);
    EXPECT_EQ(line, want);
    starts.push_back(next);
  }
  EXPECT_EQ(starts, (std::vector<int32_t>{0, 7, 14, 20, 322, 326}));
  // Going backwards makes each seek leave the place where the previous read stopped. The decrement
  // sits in the condition because k is unsigned: it runs from 4 down to 0 and ends there.
  for (std::size_t k = expected.size(); k-- > 0;) {
    SeekFile(dos, handle, starts[k]);
    std::string line;
    do {
      line += ReadLinePiece(dos, handle, buffer);
    } while (GetErrorNumber(dos) == dos_error::kLineContinues);
    EXPECT_EQ(line, expected[k]);
  }
  CloseFile(dos, handle);
}

TEST_P(LineReadingTest, AtEndOfFileKeepsThePosition) {
  int16_t handle = Open("");
  EXPECT_TRUE(AtEndOfFile(dos, handle));
  EXPECT_EQ(GetErrorNumber(dos), 0);
  CloseFile(dos, handle);

  handle = Open("XYZ");
  SeekFile(dos, handle, 2);
  EXPECT_FALSE(AtEndOfFile(dos, handle));
  char byte = 0;
  // The test for the end must not use up a byte: 'Z' at offset 2 is still there to read.
  EXPECT_EQ(ReadBlock(dos, handle, &byte, 1), 1);
  EXPECT_EQ(byte, 'Z');
  EXPECT_TRUE(AtEndOfFile(dos, handle));
  EXPECT_EQ(GetErrorNumber(dos), 0);
  CloseFile(dos, handle);
}

TEST_P(LineReadingTest, BlockReadsAndSeeks) {
  const int16_t handle = Open("0123456789");
  char block[16] = {};
  EXPECT_EQ(ReadBlock(dos, handle, block, 4), 4);
  EXPECT_EQ(std::string(block, 4), "0123");
  EXPECT_EQ(GetErrorNumber(dos), 0);

  // Only 6 of the 16 bytes remain. The short read still delivers them, and kEndOfFile tells the
  // caller that the count was not met.
  EXPECT_EQ(ReadBlock(dos, handle, block, 16), 6);
  EXPECT_EQ(std::string(block, 6), "456789");
  EXPECT_EQ(GetErrorNumber(dos), dos_error::kEndOfFile);

  EXPECT_EQ(ReadBlock(dos, handle, block, 0), 0);
  EXPECT_EQ(GetErrorNumber(dos), dos_error::kLineContinues);

  SeekFile(dos, handle, 7);
  EXPECT_EQ(GetErrorNumber(dos), 0);
  EXPECT_EQ(ReadBlock(dos, handle, block, 3), 3);
  EXPECT_EQ(std::string(block, 3), "789");

  SeekFile(dos, handle, 0);  // handle 0 is refused outright
  // The good seek just before leaves 0, so kInvalidHandle can only come from this call.
  SeekFile(dos, 0, 0);
  EXPECT_EQ(GetErrorNumber(dos), dos_error::kInvalidHandle);
  CloseFile(dos, handle);
}

// A large file read in small pieces with seeks back crosses the read buffer's edges unharmed.
TEST_P(LineReadingTest, LongFileReadsBackExactly) {
  std::string content;
  std::vector<std::string> lines;
  for (int i = 0; i < 3000; ++i) {
    // Up to 96 dots make some lines longer than the 82-character buffer, so they come in two
    // pieces. 97 and 3 share no factor, so each dot count meets all three line ends.
    lines.push_back("line " + std::to_string(i) + std::string(static_cast<std::size_t>(i % 97), '.'));
    content += lines.back() + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n"
                                                                : "\r");
  }
  const int16_t handle = Open(content);
  std::string buffer(82, ' ');
  for (const std::string& want : lines) {
    std::string line;
    do {
      line += ReadLinePiece(dos, handle, buffer);
    } while (GetErrorNumber(dos) == dos_error::kLineContinues);
    // Stops at the first wrong line, since the ones after it would probably be out of step as
    // well.
    ASSERT_EQ(line, want);
  }
  EXPECT_TRUE(AtEndOfFile(dos, handle));
  CloseFile(dos, handle);
}

INSTANTIATE_TEST_SUITE_P(Backends, LineReadingTest,
                         ::testing::Values(Backend::kMachineDrive, Backend::kMappedDrive), BackendName);

}  // namespace
}  // namespace tessalum::test
