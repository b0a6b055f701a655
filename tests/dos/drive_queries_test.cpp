// Drive queries through the DOS services: the current drive letter, whether drives exist, drives'
// current directories as DOS shows them, and free space with its 16-bit limits.
#include <string>
#include <vector>

#include "dos/dos_error.h"
#include "dos/drive_queries.h"
#include "dos/file_operations.h"
#include "tests/dos/dos_fixture.h"

namespace tessalum::test {
namespace {

TEST_F(DosTest, CurrentDriveLetterClearsTheErrorNumber) {
  const uint16_t stale = 53;
  SetErrorNumber(dos, stale);
  EXPECT_EQ(CurrentDriveLetter(dos), 'D');
  EXPECT_EQ(GetErrorNumber(dos), 0);
  rig.pc.dos.SelectDrive(2);
  EXPECT_EQ(CurrentDriveLetter(dos), 'C');
}

TEST_F(DosTest, DriveExistsKeepsTheCurrentDrive) {
  rig.pc.dos.MapDrive('E', folder.path);
  rig.pc.dos.Faults().SetNotReady('E', true);  // a drive without a disk still exists
  const std::vector<std::pair<std::string, bool>> cases = {
      {"", false}, {"C", true}, {"c", true}, {"D", true}, {"d:\\", true}, {"E", true}, {"Q", false}, {"q", false}, {"A", false}, {"B", false}, {"1", false}, {"\\", false}};
  for (const auto& [drive, exists] : cases) {
    const uint16_t stale = 76;
    SetErrorNumber(dos, stale);
    EXPECT_EQ(DriveExists(dos, drive), exists) << drive;
    EXPECT_EQ(GetErrorNumber(dos), 0) << drive;
    EXPECT_EQ(CurrentDriveLetter(dos), 'D') << drive;
  }
}

TEST_F(DosTest, CurrentDirectoryShownTheDosWay) {
  folder.MakeDirectory("FONTS");
  folder.MakeDirectory("My Fonts/deeper level");
  EXPECT_EQ(CurrentDirectory(dos, "D"), "\\");
  EXPECT_EQ(CurrentDirectory(dos, ""), "\\");

  ChangeDirectory(dos, "D:\\FONTS");
  EXPECT_EQ(CurrentDirectory(dos, "d"), "\\FONTS");
  ChangeDirectory(dos, "D:\\my fonts\\deeper level");
  EXPECT_EQ(GetErrorNumber(dos), 0);
  EXPECT_EQ(CurrentDirectory(dos, "D"), "\\MYFONT~1\\DEEPER~1");
  ChangeDirectory(dos, "D:\\MYFONT~1");
  EXPECT_EQ(CurrentDirectory(dos, "D"), "\\MYFONT~1");

  EXPECT_EQ(CurrentDirectory(dos, "Q"), "");
  EXPECT_EQ(GetErrorNumber(dos), dos_error::kInvalidDrive);
}

// Every component of any Linux path is shown within 8.3, so a current directory fits DOS's limit;
// a directory whose DOS name would not fit cannot be made current.
TEST_F(DosTest, CurrentDirectoryStaysWithinDosLimits) {
  std::string deep = "A very long directory name/another quite long one/and a third";
  folder.MakeDirectory(deep);
  ChangeDirectory(dos, "D:\\AVERYL~1\\ANOTHE~1\\ANDATH~1");
  EXPECT_EQ(GetErrorNumber(dos), 0);
  const std::string shown = CurrentDirectory(dos, "D");
  EXPECT_EQ(shown, "\\AVERYL~1\\ANOTHE~1\\ANDATH~1");

  std::string tooDeep;
  for (int i = 0; i < 8; ++i) tooDeep += "DIRNAME" + std::to_string(i) + "/";
  folder.MakeDirectory(tooDeep);
  ChangeDirectory(dos, "D:\\DIRNAME0\\DIRNAME1\\DIRNAME2\\DIRNAME3\\DIRNAME4\\DIRNAME5");
  EXPECT_EQ(GetErrorNumber(dos), 0);
  ChangeDirectory(dos, "DIRNAME6\\DIRNAME7");  // 71 characters: past 63
  EXPECT_EQ(GetErrorNumber(dos), dos_error::kPathNotFound);
  EXPECT_EQ(CurrentDirectory(dos, "D"), "\\DIRNAME0\\DIRNAME1\\DIRNAME2\\DIRNAME3\\DIRNAME4\\DIRNAME5");
}

TEST_F(DosTest, FreeDiskBytesAndItsFailures) {
  const int32_t machine = FreeDiskBytes(dos, "C");
  EXPECT_EQ(GetErrorNumber(dos), 0);
  EXPECT_GT(machine, 0);
  EXPECT_LE(machine, 2'147'450'880);

  EXPECT_EQ(FreeDiskBytes(dos, "Q"), 0);
  EXPECT_EQ(GetErrorNumber(dos), dos_error::kInvalidDrive);
  EXPECT_EQ(FreeDiskBytes(dos, "a"), 0);
  EXPECT_EQ(GetErrorNumber(dos), dos_error::kInvalidDrive);

  rig.pc.dos.Faults().SetDiskFullAfter('D', 36'000);
  EXPECT_EQ(FreeDiskBytes(dos, "d"), 35'840);  // whole 512-byte clusters
  EXPECT_EQ(FreeDiskBytes(dos, ""), 35'840);
  rig.pc.dos.Faults().SetDiskFullAfter('D', 0);
  EXPECT_EQ(FreeDiskBytes(dos, "D"), 0);
  EXPECT_EQ(GetErrorNumber(dos), 0);

  rig.pc.dos.Faults().SetNotReady('D', true);
  EXPECT_EQ(FreeDiskBytes(dos, "D"), 0);
  EXPECT_EQ(GetErrorNumber(dos), dos_error::kDriveNotReady);
}

}  // namespace
}  // namespace tessalum::test
