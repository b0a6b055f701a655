// The path entry, started from C:\WORK with a drive D: beside it: the completions of short entries,
// relative and untidy entries kept as full paths, the two notices with the path and free space kept,
// blank and Esc entries, the rejected entry wiped, and a wipe on the bottom row that does not scroll.
#include "panel/path_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dos/drive_queries.h"
#include "tests/support/app_rig.h"

namespace tessalum {
namespace {

using test::AppRig;
using test::TempFolder;

constexpr int kPathRow = 18;
constexpr int kFieldColumn = 49;
constexpr int kFieldWidth = 26;
constexpr int kFreeRow = 20;
constexpr int kNoticeRow = 19;
constexpr int kNoticeColumn = 41;

// Drive C: has 1,234,432 free bytes at start-up and 36,352 afterwards (both black), drive D: has
// 35,840 (red), so the figure shows whether it was refreshed and for which drive.
constexpr const char* kFreeAtStart = "1,234,432";
constexpr const char* kFreeC = "36,352";
constexpr const char* kFreeD = "35,840";

std::string Padded(const std::string& text, std::size_t width) {
  std::string padded = text.substr(0, width);
  padded.resize(width, ' ');
  return padded;
}

class PathEntryFixture {
 public:
  PathEntryFixture() {
    for (const char* folder : {"WORK/FONTS", "WORK/AAAAAAAA/BBBBBBBB/CCCCCCCC", "FONTS", "X"})
      app.MakeFolder(folder);
    std::filesystem::create_directories(driveD.Path() / "SUB" / "FONTS");
    Kernel().MapDrive('D', driveD.Path().string());
    Kernel().Faults().SetDiskFullAfter('C', 1234567);
    Kernel().Faults().SetDiskFullAfter('D', 36000);
    EXPECT_FALSE(Kernel().ChangeDirectory("D:\\SUB").carry);
    EXPECT_FALSE(Kernel().ChangeDirectory("C:\\WORK").carry);
    app.Start();
    Kernel().Faults().SetDiskFullAfter('C', 36352);
    // The first line of the notice on screen at every wait.
    app.rig.host.onSleep = [this](Pc&, uint64_t) {
      if (app.Attr(kNoticeRow, kNoticeColumn) == 0x4F)
        notices.push_back(app.Text(kNoticeRow, kNoticeColumn, 29));
    };
  }

  DosKernel& Kernel() { return app.rig.pc.dos; }

  void Enter(const std::string& keys) {
    app.Type(keys);
    ChangePath(app.program);
  }

  void ExpectPathShown(const std::string& path) {
    EXPECT_EQ(app.Text(kPathRow, kFieldColumn, kFieldWidth), Padded(path, kFieldWidth));
    for (int c = kFieldColumn; c < kFieldColumn + kFieldWidth; ++c)
      EXPECT_EQ(app.Attr(kPathRow, c), 0x30) << c;
    EXPECT_EQ(app.Char(kPathRow, 76), 186) << "the frame stays";
    EXPECT_EQ(app.Text(kPathRow, 37, 12), "Path      : ");
  }

  void ExpectFreeShown(const std::string& figure, uint8_t attribute) {
    EXPECT_EQ(app.Text(kFreeRow, kFieldColumn, static_cast<int>(figure.size()) + 10),
              figure + std::string(10, ' '));
    for (int c = kFieldColumn; c < kFieldColumn + static_cast<int>(figure.size()); ++c)
      EXPECT_EQ(app.Attr(kFreeRow, c), attribute) << c;
  }

  TempFolder driveD;
  AppRig app;
  std::vector<std::string> notices;
};

struct PathCase {
  const char* name;
  const char* keys;
  const char* path;        // currentPath afterwards
  const char* directoryC;  // the current directories afterwards
  const char* directoryD;
  const char* notice;  // first line of the notice shown; empty for none
  bool driveDNotReady = false;
};

void PrintTo(const PathCase& c, std::ostream* out) { *out << c.name; }

constexpr const char* kNoNotice = "";
constexpr const char* kNotFound = " Path as Specified NOT Found ";

class PathEntryTest : public testing::TestWithParam<PathCase> {};

TEST_P(PathEntryTest, CompletesChangesAndShows) {
  const PathCase& c = GetParam();
  PathEntryFixture f;
  if (c.driveDNotReady) f.Kernel().Faults().SetNotReady('D', true);
  ASSERT_EQ(f.app.program.file.freeBytes, 1234432);
  f.Enter(c.keys);
  if (c.driveDNotReady) f.Kernel().Faults().SetNotReady('D', false);

  const std::string path = c.path;
  EXPECT_EQ(f.app.program.file.currentPath, path);
  f.ExpectPathShown(path);
  EXPECT_EQ(CurrentDirectory(f.app.dos, "C"), c.directoryC);
  EXPECT_EQ(CurrentDirectory(f.app.dos, "D"), c.directoryD);
  EXPECT_EQ(CurrentDriveLetter(f.app.dos), 'C') << "the current drive never changes";

  // Only a path that changed refreshes the figure, for the drive it names.
  if (path == "C:\\WORK") {
    EXPECT_EQ(f.app.program.file.freeBytes, 1234432);
    f.ExpectFreeShown(kFreeAtStart, 0x30);
  } else if (path[0] == 'D') {
    EXPECT_EQ(f.app.program.file.freeBytes, 35840);
    f.ExpectFreeShown(kFreeD, 0x34);
  } else {
    EXPECT_EQ(f.app.program.file.freeBytes, 36352);
    f.ExpectFreeShown(kFreeC, 0x30);
  }

  if (*c.notice) {
    ASSERT_FALSE(f.notices.empty());
    EXPECT_EQ(f.notices.front(), c.notice);
  } else {
    EXPECT_TRUE(f.notices.empty()) << f.notices.front();
  }
  // A notice puts back what it covered.
  EXPECT_EQ(f.app.Text(kNoticeRow, 37, 24), "File name : UNTITLED.LCF");
  EXPECT_EQ(f.app.Attr(kNoticeRow, kNoticeColumn), 0x30);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, PathEntryTest,
    testing::Values(
        // Short entries completed.
        PathCase{"DriveLetter", "d\r", "D:\\", "\\WORK", "\\", kNoNotice},
        PathCase{"DriveAndColon", "D:\r", "D:\\", "\\WORK", "\\", kNoNotice},
        PathCase{"FromTheRoot", "\\FONTS\r", "C:\\FONTS", "\\FONTS", "\\SUB", kNoNotice},
        PathCase{"LoneBackslash", "\\\r", "C:\\", "\\", "\\SUB", kNoNotice},
        PathCase{"TwoCharactersFromTheRoot", "\\X\r", "C:\\X", "\\X", "\\SUB", kNoNotice},
        // Full paths as typed, and the full paths that relative or untidy entries stand for.
        PathCase{"FullPathOnTheOtherDrive", "D:\\SUB\\FONTS\r", "D:\\SUB\\FONTS", "\\WORK",
                 "\\SUB\\FONTS", kNoNotice},
        PathCase{"RelativeOnTheCurrentDrive", "FONTS\r", "C:\\WORK\\FONTS", "\\WORK\\FONTS",
                 "\\SUB", kNoNotice},
        PathCase{"RelativeOnTheOtherDrive", "D:FONTS\r", "D:\\SUB\\FONTS", "\\WORK",
                 "\\SUB\\FONTS", kNoNotice},
        PathCase{"TrailingBackslash", "C:\\FONTS\\\r", "C:\\FONTS", "\\FONTS", "\\SUB",
                 kNoNotice},
        PathCase{"UpOneLevel", "C:\\WORK\\..\\X\r", "C:\\X", "\\X", "\\SUB", kNoNotice},
        // 26 characters fill the field and end the editing; the full path is shown cut.
        PathCase{"RelativeLongerThanTheField", "AAAAAAAA\\BBBBBBBB\\CCCCCCCC",
                 "C:\\WORK\\AAAAAAAA\\BBBBBBBB\\CCCCCCCC", "\\WORK\\AAAAAAAA\\BBBBBBBB\\CCCCCCCC",
                 "\\SUB", kNoNotice},
        // Failures keep the path and the free-space figure.
        PathCase{"NoSuchDrive", "Q:\r", "C:\\WORK", "\\WORK", "\\SUB",
                 "   Unable to Read Drive Q:   "},
        PathCase{"DriveNotReady", "d\r", "C:\\WORK", "\\WORK", "\\SUB",
                 "   Unable to Read Drive D:   ", true},
        PathCase{"NoSuchDirectory", "C:\\NOSUCH\r", "C:\\WORK", "\\WORK", "\\SUB", kNotFound},
        PathCase{"LetterThatNamesNoDrive", "q\r", "C:\\WORK", "\\WORK", "\\SUB", kNotFound},
        PathCase{"RejectedEntryLongerThanThePath", "C:\\NOSUCH\\DEEPER\\STILL\r", "C:\\WORK",
                 "\\WORK", "\\SUB", kNotFound},
        // Blank entries change nothing; Esc accepts what was typed.
        PathCase{"Blank", "\r", "C:\\WORK", "\\WORK", "\\SUB", kNoNotice},
        PathCase{"BlankLeftWithEsc", "\x1b", "C:\\WORK", "\\WORK", "\\SUB", kNoNotice},
        PathCase{"EscAfterTyping", "\\FONTS\x1b", "C:\\FONTS", "\\FONTS", "\\SUB", kNoNotice}),
    [](const testing::TestParamInfo<PathCase>& info) { return info.param.name; });

TEST(PathEntryTest, WipeOnTheBottomRowDoesNotScrollTheScreen) {
  PathEntryFixture f;
  f.app.program.anchors.pathValue = {25, kFieldColumn};
  std::vector<std::pair<uint8_t, uint8_t>> before;
  for (int row = 1; row <= 24; ++row)
    for (int column = 1; column <= 80; ++column)
      before.emplace_back(f.app.Char(row, column), f.app.Attr(row, column));
  f.Enter("C:\\NOSUCH\r");
  ASSERT_FALSE(f.notices.empty());
  EXPECT_EQ(f.app.Text(25, kFieldColumn, kFieldWidth), Padded("C:\\WORK", kFieldWidth));
  std::size_t i = 0;
  for (int row = 1; row <= 24; ++row) {
    for (int column = 1; column <= 80; ++column, ++i) {
      ASSERT_EQ(f.app.Char(row, column), before[i].first) << row << "," << column;
      ASSERT_EQ(f.app.Attr(row, column), before[i].second) << row << "," << column;
    }
  }
}

TEST(PathEntryTest, SetDirectoryRefusesARejectedPath) {
  PathEntryFixture f;
  EXPECT_FALSE(SetDirectory(f.app.program, "C:\\NOSUCH"));
  EXPECT_TRUE(SetDirectory(f.app.program, "C:\\FONTS"));
  EXPECT_EQ(CurrentDirectory(f.app.dos, "C"), "\\FONTS");
  // One notice, up for its two waits.
  EXPECT_EQ(f.notices, std::vector<std::string>(2, kNotFound));
}

}  // namespace
}  // namespace tessalum
