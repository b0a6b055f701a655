// Renaming and deleting files through the DOS services: a rename gives a new file the upper-case
// 8.3 name, replaces an existing file in one step under that file's own Linux name, and leaves
// directories, read-only and open files alone; a delete removes ordinary files only.
#include <string>
#include <tuple>
#include <vector>

#include "dos/dos_error.h"
#include "dos/file_operations.h"
#include "dos/file_reading.h"
#include "tests/dos/dos_fixture.h"

namespace tessalum::test {
namespace {

// Renames and deletes files through the DOS services and checks the host folder as well as the
// error number, since a refused call must leave names and contents as they were. Most tests start
// from a scratch file FONT.$$$ that is to become FONT.LCF, the way a program saves by writing a
// new file and then swapping it in. The parameterised tests run on both backends; the last two
// name D: themselves, because they depend on which drive is meant and on its write protection.
class RenameDeleteTest : public DosBackendTest {};

TEST_P(RenameDeleteTest, RenameToANewName) {
  folder.Write("FONT.$$$", "new font");
  RenameFile(dos, Name("FONT.$$$"), Name("font.lcf"));
  EXPECT_EQ(GetErrorNumber(dos), 0);
  EXPECT_EQ(folder.Read("FONT.LCF"), "new font");
  EXPECT_FALSE(folder.Exists("FONT.$$$"));
  // One entry left means that the file was moved and not copied.
  EXPECT_EQ(folder.EntryCount(), 1u);
}

TEST_P(RenameDeleteTest, RenameReplacesAnExistingFileUnderItsOwnName) {
  // The two sides see different names: DOS knows this file as FONT.LCF, while Linux keeps
  // font.lcf. The rename must put the new bytes under the Linux spelling.
  folder.Write("font.lcf", "old font");
  folder.Write("FONT.$$$", "new font");
  RenameFile(dos, Name("FONT.$$$"), Name("FONT.LCF"));
  EXPECT_EQ(GetErrorNumber(dos), 0);
  EXPECT_EQ(folder.Read("font.lcf"), "new font");
  EXPECT_FALSE(folder.Exists("FONT.$$$"));
  EXPECT_EQ(folder.EntryCount(), 1u) << "no second entry beside the replaced one";
}

TEST_P(RenameDeleteTest, RenameFailuresLeaveBothNamesAlone) {
  folder.Write("FONT.$$$", "new font");
  folder.MakeDirectory("DIR.LCF");
  folder.Write("LOCKED.LCF", "locked");
  folder.MakeReadOnly("LOCKED.LCF");
  // All rows but MissingSource try to move the same FONT.$$$, so a row that moved it by mistake
  // would spoil those after it.
  const std::vector<std::tuple<const char*, std::string, std::string, uint16_t>> cases = {
      {"OntoADirectory", Name("FONT.$$$"), Name("DIR.LCF"), dos_error::kAccessDenied},
      {"OntoAReadOnlyFile", Name("FONT.$$$"), Name("LOCKED.LCF"), dos_error::kAccessDenied},
      {"MissingSource", Name("NONE.$$$"), Name("NONE.LCF"), dos_error::kFileNotFound},
      {"MissingPath", Name("FONT.$$$"), Name("NODIR\\FONT.LCF"), dos_error::kPathNotFound},
      {"NotADosName", Name("FONT.$$$"), Name("A+B.LCF"), dos_error::kPathNotFound},
      {"NoSuchDrive", Name("FONT.$$$"), "Q:\\FONT.LCF", dos_error::kInvalidDrive},
      {"EmptyName", Name("FONT.$$$"), "", dos_error::kBadName},
  };
  for (const auto& [label, from, to, error] : cases) {
    SCOPED_TRACE(label);
    RenameFile(dos, from, to);
    EXPECT_EQ(GetErrorNumber(dos), error);
    // Checked after each row, so the trace label names the rename that lost the source.
    EXPECT_EQ(folder.Read("FONT.$$$"), "new font");
  }
  // The two targets that stood in the way must also survive: the read-only file with its content,
  // the directory as a directory.
  EXPECT_EQ(folder.Read("LOCKED.LCF"), "locked");
  EXPECT_TRUE(std::filesystem::is_directory(folder.Host("DIR.LCF")));
}

TEST_P(RenameDeleteTest, AnOpenFileIsNeitherRenamedNorReplaced) {
  folder.Write("FONT.$$$", "new font");
  folder.Write("FONT.LCF", "old font");
  int16_t handle = -1;
  // Open for reading only, and yet the file is protected both ways: it may not be replaced as the
  // target of the first rename, nor moved as the source of the second.
  handle = OpenFile(dos, Name("FONT.LCF"), OpenAccess::kRead);
  RenameFile(dos, Name("FONT.$$$"), Name("FONT.LCF"));
  EXPECT_EQ(GetErrorNumber(dos), dos_error::kAccessDenied);
  RenameFile(dos, Name("FONT.LCF"), Name("OTHER.LCF"));
  EXPECT_EQ(GetErrorNumber(dos), dos_error::kAccessDenied);
  CloseFile(dos, handle);
  EXPECT_EQ(folder.Read("FONT.LCF"), "old font");
  EXPECT_EQ(folder.Read("FONT.$$$"), "new font");
}

TEST_P(RenameDeleteTest, DeleteRemovesOrdinaryFilesOnly) {
  folder.Write("FONT.$$$", "scratch");
  // The lower-case name must find the upper-case entry.
  DeleteFile(dos, Name("font.$$$"));
  EXPECT_EQ(GetErrorNumber(dos), 0);
  EXPECT_FALSE(folder.Exists("FONT.$$$"));

  folder.MakeDirectory("DIR.LCF");
  folder.Write("LOCKED.LCF", "locked");
  folder.MakeReadOnly("LOCKED.LCF");
  // The first row deletes FONT.$$$ a second time and relies on the successful delete above. A
  // read-only file gives kAccessDenied here, where CreateEmptyFile gives kReadOnlyFile.
  const std::vector<std::tuple<const char*, std::string, uint16_t>> cases = {
      {"Missing", Name("FONT.$$$"), dos_error::kFileNotFound},
      {"Directory", Name("DIR.LCF"), dos_error::kAccessDenied},
      {"ReadOnly", Name("LOCKED.LCF"), dos_error::kAccessDenied},
      {"MissingPath", Name("NODIR\\A.LCF"), dos_error::kPathNotFound},
  };
  for (const auto& [label, name, error] : cases) {
    SCOPED_TRACE(label);
    DeleteFile(dos, name);
    EXPECT_EQ(GetErrorNumber(dos), error);
  }
  EXPECT_EQ(folder.Read("LOCKED.LCF"), "locked");
  EXPECT_TRUE(std::filesystem::is_directory(folder.Host("DIR.LCF")));
}

INSTANTIATE_TEST_SUITE_P(Backends, RenameDeleteTest,
                         ::testing::Values(Backend::kMachineDrive, Backend::kMappedDrive), BackendName);

TEST_F(DosTest, RenameStaysOnItsDrive) {
  folder.Write("FONT.$$$", "new font");
  // C: exists, unlike Q: in the failure table, so the number is 74 and not kInvalidDrive. The
  // rename is not turned into a copy to the other drive either.
  RenameFile(dos, "D:\\FONT.$$$", "C:\\TMP\\" + folder.leaf + "\\FONT.LCF");
  EXPECT_EQ(GetErrorNumber(dos), 74);
  EXPECT_FALSE(folder.Exists("FONT.LCF"));
}

TEST_F(DosTest, RenameAndDeleteOnAWriteProtectedDrive) {
  folder.Write("FONT.$$$", "new font");
  // Set after the scratch file has been written, so there is something to rename and delete.
  rig.pc.dos.Faults().SetWriteProtected('D', true);
  RenameFile(dos, "D:\\FONT.$$$", "D:\\FONT.LCF");
  EXPECT_EQ(GetErrorNumber(dos), dos_error::kWriteProtected);
  DeleteFile(dos, "D:\\FONT.$$$");
  EXPECT_EQ(GetErrorNumber(dos), dos_error::kWriteProtected);
  // One check serves both refusals: the file has neither left its name nor been deleted.
  EXPECT_EQ(folder.Read("FONT.$$$"), "new font");
  EXPECT_FALSE(folder.Exists("FONT.LCF"));
}

}  // namespace
}  // namespace tessalum::test
