// Changing directories and probing drives through the DOS services: per-drive current
// directories, the current drive left alone, the process's working directory following drive C:,
// and a probe that never destroys a file of its name and leaves none behind.
#include <unistd.h>

#include <string>
#include <vector>

#include "dos/dos_error.h"
#include "dos/drive_queries.h"
#include "dos/file_operations.h"
#include "tests/dos/dos_fixture.h"

namespace tessalum::test {
namespace {

TEST_F(DosTest, ChangeDirectoryCases) {
  folder.MakeDirectory("FONTS/OLD");
  folder.Write("NOTES.TXT", "n");
  const std::vector<std::tuple<std::string, uint16_t, std::string>> cases = {
      // path, error, current directory of D afterwards
      {"D:\\FONTS", 0, "\\FONTS"},
      {"OLD", 0, "\\FONTS\\OLD"},
      {"..", 0, "\\FONTS"},
      {"D:\\", 0, "\\"},
      {"fonts\\old", 0, "\\FONTS\\OLD"},
      {"\\", 0, "\\"},
      {"D:\\NOSUCH", dos_error::kPathNotFound, "\\"},
      {"D:\\NOTES.TXT", dos_error::kPathNotFound, "\\"},
      {"..", dos_error::kPathNotFound, "\\"},
      {"Q:\\", dos_error::kInvalidDrive, "\\"},
      {"A:\\", dos_error::kInvalidDrive, "\\"},
      {"", dos_error::kBadName, "\\"},
  };
  for (const auto& [path, error, current] : cases) {
    SCOPED_TRACE(path);
    ChangeDirectory(dos, path);
    EXPECT_EQ(GetErrorNumber(dos), error);
    EXPECT_EQ(CurrentDirectory(dos, "D"), current);
    EXPECT_EQ(CurrentDriveLetter(dos), 'D');
  }
}

// Each drive has its own current directory; changing another drive's leaves the current drive.
TEST_F(DosTest, ChangeDirectoryOfAnotherDrive) {
  folder.MakeDirectory("E1/SUB");
  rig.pc.dos.MapDrive('E', folder.Host("E1"));
  ChangeDirectory(dos, "E:\\SUB");
  EXPECT_EQ(GetErrorNumber(dos), 0);
  EXPECT_EQ(CurrentDriveLetter(dos), 'D');
  EXPECT_EQ(CurrentDirectory(dos, "E"), "\\SUB");
  EXPECT_EQ(CurrentDirectory(dos, "D"), "\\");
  folder.Write("E1/SUB/IN.TXT", "x");
  EXPECT_TRUE(FileExists(dos, "E:IN.TXT"));  // relative to E's current directory

  rig.pc.dos.Faults().SetNotReady('E', true);
  ChangeDirectory(dos, "E:\\");
  EXPECT_EQ(GetErrorNumber(dos), dos_error::kDriveNotReady);
  EXPECT_EQ(CurrentDirectory(dos, "E"), "\\SUB");
}

// On the machine's own drives, the process follows the current directory of drive C.
TEST(DosMachineDrives, WorkingDirectoryFollowsDriveC) {
  TempFolder folder;
  folder.MakeDirectory("Sub Dir");
  Rig rig;
  DosServices dos(rig.pc);
  char* start = getcwd(nullptr, 0);
  ChangeDirectory(dos, "C:\\TMP\\" + folder.leaf + "\\SUBDIR~1");
  EXPECT_EQ(GetErrorNumber(dos), 0);
  EXPECT_EQ(CurrentDirectory(dos, ""), "\\TMP\\" + folder.leaf + "\\SUBDIR~1");
  char* now = getcwd(nullptr, 0);
  EXPECT_EQ(std::string(now), folder.Host("Sub Dir"));
  EXPECT_EQ(chdir(start), 0);
  std::free(start);
  std::free(now);
}

TEST(DosMachineDrives, OnlyDriveCExists) {
  Rig rig;
  DosServices dos(rig.pc);
  EXPECT_EQ(CurrentDriveLetter(dos), 'C');
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    EXPECT_EQ(DriveExists(dos, std::string(1, letter)), letter == 'C') << letter;
  }
  EXPECT_FALSE(ProbeDrive(dos, "A"));
  EXPECT_EQ(GetErrorNumber(dos), dos_error::kInvalidDrive);
  EXPECT_FALSE(ProbeDrive(dos, "B"));
  EXPECT_EQ(GetErrorNumber(dos), dos_error::kInvalidDrive);

  const std::string before = CurrentDirectory(dos, "C");
  ChangeDirectory(dos, "C:\\NOSUCH");
  EXPECT_EQ(GetErrorNumber(dos), dos_error::kPathNotFound);
  ChangeDirectory(dos, "Q:\\");
  EXPECT_EQ(GetErrorNumber(dos), dos_error::kInvalidDrive);
  EXPECT_EQ(CurrentDirectory(dos, "C"), before);
}

TEST_F(DosTest, ProbeDriveOutcomes) {
  folder.MakeDirectory("FLOPPY");
  rig.pc.dos.MapDrive('A', folder.Host("FLOPPY"));
  EXPECT_TRUE(ProbeDrive(dos, "A"));
  EXPECT_EQ(GetErrorNumber(dos), 0);
  EXPECT_TRUE(ProbeDrive(dos, "a:"));
  EXPECT_TRUE(ProbeDrive(dos, ""));  // the current drive, D
  EXPECT_EQ(folder.EntryCount("FLOPPY"), 0u);
  EXPECT_EQ(folder.EntryCount(), 1u);  // only FLOPPY itself

  rig.pc.dos.Faults().SetWriteProtected('A', true);
  EXPECT_FALSE(ProbeDrive(dos, "A"));
  EXPECT_EQ(GetErrorNumber(dos), dos_error::kWriteProtected);
  rig.pc.dos.Faults().SetWriteProtected('A', false);

  rig.pc.dos.Faults().SetNotReady('A', true);
  EXPECT_FALSE(ProbeDrive(dos, "A"));
  EXPECT_EQ(GetErrorNumber(dos), dos_error::kDriveNotReady);
  rig.pc.dos.Faults().SetNotReady('A', false);

  EXPECT_FALSE(ProbeDrive(dos, "B"));
  EXPECT_EQ(GetErrorNumber(dos), dos_error::kInvalidDrive);
  EXPECT_EQ(folder.EntryCount("FLOPPY"), 0u);
}

// The probe lies in the drive's current directory; a missing one counts as an invalid drive.
TEST_F(DosTest, ProbeDriveInTheCurrentDirectory) {
  folder.MakeDirectory("FLOPPY/WORK");
  rig.pc.dos.MapDrive('A', folder.Host("FLOPPY"));
  ChangeDirectory(dos, "A:\\WORK");
  EXPECT_TRUE(ProbeDrive(dos, "A"));
  EXPECT_EQ(folder.EntryCount("FLOPPY/WORK"), 0u);

  std::filesystem::remove(folder.Host("FLOPPY/WORK"));
  EXPECT_FALSE(ProbeDrive(dos, "A"));
  EXPECT_EQ(GetErrorNumber(dos), dos_error::kInvalidDrive);
}

// A file that already carries the probe name is neither emptied nor deleted.
TEST_F(DosTest, ProbeDriveKeepsAnExistingProbeFile) {
  folder.Write("RIVI-VAZ.MAN", "someone's file");
  EXPECT_TRUE(ProbeDrive(dos, "D"));
  EXPECT_EQ(folder.Read("RIVI-VAZ.MAN"), "someone's file");

  folder.MakeReadOnly("RIVI-VAZ.MAN");
  EXPECT_FALSE(ProbeDrive(dos, "D"));
  EXPECT_EQ(GetErrorNumber(dos), dos_error::kReadOnlyFile);
  EXPECT_EQ(folder.Read("RIVI-VAZ.MAN"), "someone's file");

  rig.pc.dos.Faults().SetWriteProtected('D', true);
  std::filesystem::permissions(folder.Host("RIVI-VAZ.MAN"), std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
  EXPECT_FALSE(ProbeDrive(dos, "D"));
  EXPECT_EQ(GetErrorNumber(dos), dos_error::kWriteProtected);
  EXPECT_EQ(folder.Read("RIVI-VAZ.MAN"), "someone's file");
}

}  // namespace
}  // namespace tessalum::test
