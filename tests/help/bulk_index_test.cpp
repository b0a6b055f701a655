// Completing the index in blocks gives exactly what measuring line after line gives: the same line
// starts, lastLine, maxLength, scratch text and memory-guard outcome, over hand-made files at the
// awkward places (piece and block boundaries, Ctrl-Z, TABs, lines longer than a block, the memory
// guard, the 16,382-line limit) and over random files of every kind of byte that matters. Also the
// search for the first line byte.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "dos/dos_error.h"
#include "help/bulk_index.h"
#include "help/line_index.h"
#include "tests/help/help_rig.h"

namespace tessalum {
namespace {

using test::HelpRig;

struct Outcome {
  int32_t lastLine = 0;
  bool fullyIndexed = false;
  bool outOfStorage = false;
  int32_t maxLength = 0;
  std::string scratch;
  std::vector<int32_t> starts;
  uint16_t error = 0;
  bool operator==(const Outcome&) const = default;
};

Outcome OutcomeOf(const HelpRig& help, const HelpView& view) {
  Outcome o{view.lastLine, view.fullyIndexed, view.outOfStorage, view.maxLength, view.scratch, {}, 0};
  o.starts.assign(view.lineStart.begin() + 1, view.lineStart.begin() + view.lastLine + 1);
  if (view.outOfStorage) o.error = GetErrorNumber(help.dos);
  return o;
}

// Indexes the file both ways from the state after the initial load.
void ExpectSameIndex(const std::string& file, const std::string& label) {
  SCOPED_TRACE(label);
  HelpRig help;
  help.WriteHelp(file);
  auto oneByOne = help.OpenView();
  const bool loaded = !oneByOne->outOfStorage;
  while (loaded && !oneByOne->fullyIndexed && !oneByOne->outOfStorage) IndexNextLine(help.app, *oneByOne);
  const Outcome expected = OutcomeOf(help, *oneByOne);

  auto blocks = help.OpenView();
  if (loaded) CompleteIndex(help.app, *blocks);
  const Outcome actual = OutcomeOf(help, *blocks);
  EXPECT_EQ(actual.lastLine, expected.lastLine);
  EXPECT_EQ(actual.fullyIndexed, expected.fullyIndexed);
  EXPECT_EQ(actual.outOfStorage, expected.outOfStorage);
  EXPECT_EQ(actual.maxLength, expected.maxLength);
  EXPECT_EQ(actual.scratch, expected.scratch);
  EXPECT_EQ(actual.error, expected.error);
  EXPECT_TRUE(actual.starts == expected.starts);
}

std::string Repeat(std::size_t length, char c = 'a') { return std::string(length, c); }

TEST(BulkIndexTest, SameIndexAsLineByLineOnAwkwardFiles) {
  const std::size_t block = kIndexBlockBytes;
  // Fifteen rows that leave 2,100 bytes free: a line of one piece passes the memory guard, a line
  // of 82 bytes or more stops it before its second piece.
  const std::size_t rowBytes = (kTextStorageBytes - 2100) / 15;
  std::string fullRows;
  for (int i = 0; i < 15; ++i) fullRows += Repeat(i < 14 ? rowBytes : kTextStorageBytes - 2100 - 14 * rowBytes, 'r') + "\r\n";
  std::string manyLines;
  for (int i = 0; i < 16400; ++i) manyLines += "x\n";

  const std::vector<std::pair<std::string, std::string>> files = {
      {"Empty", ""},
      {"OneCarriageReturn", "\r"},
      {"NoFinalLineEnd", "a\r\nb\nc\rlast"},
      {"PieceLongLines", Repeat(81) + "\r\n" + Repeat(82) + "\r\n" + Repeat(83) + "\n" + Repeat(164) + "\r" + Repeat(165)},
      {"CtrlZAtPieceEnds", Repeat(81) + "\x1A" + Repeat(10) + "\r\n" + "ab\x1A\r\n" + Repeat(200) + "\x1A"},
      {"TabsAndNuls", "a\tb\r\n" + std::string("n\0o tab\r\n", 9) + std::string("t\0\tx\r\n", 6) + "\t\t\n"},
      {"CarriageReturnAtTheBlocksEnd", Repeat(block - 1) + "\r\nnext\r\n"},
      {"CarriageReturnAtTheEndOfALaterBlock", Repeat(100) + "\r\n" + Repeat(block - 103) + "\r\nnext\r\n"},
      {"LoneCarriageReturnAtTheEndOfALaterBlock", Repeat(100) + "\r\n" + Repeat(block - 103) + "\rnext\r\n"},
      {"CarriageReturnBeforeTheBlocksEnd", Repeat(block - 2) + "\r\nnext\r\n"},
      {"LoneCarriageReturnAtTheBlocksEnd", Repeat(block - 1) + "\rnext\r"},
      {"ShortLinesAcrossBlocks", [] {
         std::string text;
         for (int i = 0; i < 4000; ++i) text += Repeat(static_cast<std::size_t>(i % 37)) + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n"
                                                                                                                             : "\r");
         return text;
       }()},
      {"LineLongerThanABlock", "a\r\n" + Repeat(3 * block + 5) + "\r\nafter\r\n"},
      {"MemoryGuardOnAHugeLine", "a\r\nb\r\n" + Repeat(1200000) + "\r\nafter\r\n"},
      {"MemoryGuardWithFullRows", fullRows + "12345\r\n" + Repeat(81) + "\r\n" + Repeat(90) + "\r\nend\r\n"},
      {"MoreLinesThanTheIndexHolds", manyLines},
  };
  // The first fifteen lines are read by the initial load; the rest is the index's to measure.
  std::string head;
  for (int i = 0; i < 15; ++i) head += "head\r\n";
  for (const auto& [label, file] : files) {
    ExpectSameIndex(file, label);
    ExpectSameIndex(head + file, std::string(label) + " after fifteen lines");
  }
}

TEST(BulkIndexTest, SameIndexAsLineByLineOnRandomFiles) {
  std::mt19937 random(20240601);
  const char special[] = {'\r', '\n', '\t', '\0', '\x1A'};
  for (int round = 0; round < 40; ++round) {
    std::string file;
    const std::size_t target = 1000 + random() % 120000;
    while (file.size() < target) {
      switch (random() % 8) {
        case 0: file += special[random() % 5]; break;
        case 1: file += "\r\n"; break;
        case 2: file += Repeat(80 + random() % 5, 'p') + (random() % 2 ? "\r" : "\n"); break;
        case 3:
          if (random() % 50 == 0) file += Repeat(kIndexBlockBytes + random() % 100, 'L');
          break;
        default: file += Repeat(random() % 120, static_cast<char>('a' + random() % 26)); break;
      }
    }
    ExpectSameIndex(file, "random " + std::to_string(round));
  }
}

TEST(ControlMarksTest, EveryByteBelow32IsMarkedAndFoundInOrder) {
  std::string bytes(200, 'z');
  const std::vector<std::size_t> controls = {0, 1, 15, 16, 63, 64, 65, 127, 190, 199};
  for (std::size_t i = 0; i < controls.size(); ++i) bytes[controls[i]] = static_cast<char>(i * 3);
  bytes[100] = static_cast<char>(0xE0);  // high bits only: not a control character
  bytes[101] = ' ';
  std::vector<uint64_t> marks((bytes.size() + 63) / 64);
  MarkControlBytes(bytes.data(), bytes.size(), marks.data());
  std::vector<std::size_t> found;
  for (std::size_t at = NextMark(marks.data(), 0, bytes.size()); at < bytes.size();
       at = NextMark(marks.data(), at + 1, bytes.size()))
    found.push_back(at);
  EXPECT_EQ(found, controls);
  EXPECT_EQ(NextMark(marks.data(), 191, 199), 199u) << "a mark at the length is not inside";
  EXPECT_EQ(NextMark(marks.data(), 200, 200), 200u);
}

}  // namespace
}  // namespace tessalum
