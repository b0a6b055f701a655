// Opening and closing files through the DOS services: access modes, read-only files, missing files
// and paths, drives that do not exist or are not ready, name lengths, Linux names of any case and
// their aliases, the refused standard handles and the limit of open handles.
#include <string>
#include <vector>

#include "dos/dos_error.h"
#include "dos/file_reading.h"
#include "tests/dos/dos_fixture.h"

namespace tessalum::test {
namespace {

// Opens files under many names and access modes and checks that error number and handle agree: a
// successful open leaves 0 and gives a handle above 4, a refused one leaves an error number and
// gives -1. The OpenCase rows become full names through Full and run in order, on both backends,
// against the files that SetUp lays out. The later tests work on D: directly, where they set drive
// faults, inject DOS error codes, change the DOS version and use up the handles. Handles are
// closed again, and two tests check that none is left.
struct OpenCase {
  const char* label;
  std::string name;  // below the folder, or a whole name when it holds a colon
  OpenAccess access;
  uint16_t error;  // 0: opens
};

class OpenFileTest : public DosBackendTest {
 protected:
  // "Long File Name.text" fits 8.3 in neither part, so DOS programs reach it by an alias: six
  // letters without the spaces, ~1 and three letters of the extension give LONGFI~1.TEX. The
  // contents all differ, so a read tells which file was opened.
  void SetUp() override {
    folder.Write("PLAIN.TXT", "plain");
    folder.Write("LOCKED.LCF", "locked");
    folder.MakeReadOnly("LOCKED.LCF");
    folder.Write("Mixed.Txt", "mixed");
    folder.Write("Long File Name.text", "long");
    folder.MakeDirectory("SUB");
    folder.Write("SUB/INNER.TXT", "inner");
  }
  // Names with a drive stay as they are, and so does the empty name: put below the folder it would
  // become a path and no longer test the empty case.
  std::string Full(const std::string& name) const {
    return name.find(':') != std::string::npos || name.empty() ? name : Name(name);
  }
};

TEST_P(OpenFileTest, OutcomesByNameAndAccess) {
  // A missing last part gives kFileNotFound, as for NOSUCH.TXT. A part before it that is missing
  // or is not a directory gives kPathNotFound, as for NODIR and for PLAIN.TXT used as a directory.
  const std::vector<OpenCase> cases = {
      {"ReadWrite", "PLAIN.TXT", OpenAccess::kReadWrite, 0},
      {"ReadOnlyForReading", "LOCKED.LCF", OpenAccess::kRead, 0},
      {"ReadOnlyForWriting", "LOCKED.LCF", OpenAccess::kReadWrite, dos_error::kAccessDenied},
      {"ReadOnlyWriteOnly", "LOCKED.LCF", OpenAccess::kWrite, dos_error::kAccessDenied},
      {"Missing", "NOSUCH.TXT", OpenAccess::kRead, dos_error::kFileNotFound},
      {"MissingPath", "NODIR\\PLAIN.TXT", OpenAccess::kRead, dos_error::kPathNotFound},
      {"FileAsDirectory", "PLAIN.TXT\\X.TXT", OpenAccess::kRead, dos_error::kPathNotFound},
      {"Directory", "SUB", OpenAccess::kRead, dos_error::kAccessDenied},
      {"Subdirectory", "SUB\\INNER.TXT", OpenAccess::kRead, 0},
      {"LowerCaseGiven", "sub\\inner.txt", OpenAccess::kRead, 0},
      {"AliasOfLongName", "LONGFI~1.TEX", OpenAccess::kRead, 0},
      // Found once the folder has been read (by the alias just before).
      {"MixedCaseLinuxName", "MIXED.TXT", OpenAccess::kRead, 0},
      {"LongNameAnyCase", "LONG FILE NAME.TEXT", OpenAccess::kRead, 0},
      {"TrailingSpaces", "PLAIN.TXT   ", OpenAccess::kRead, 0},
      {"NoSuchDrive", "Q:\\PLAIN.TXT", OpenAccess::kRead, dos_error::kInvalidDrive},
      {"FloppyA", "A:\\PLAIN.TXT", OpenAccess::kRead, dos_error::kInvalidDrive},
      {"Empty", "", OpenAccess::kRead, dos_error::kBadName},
      {"TooLong", std::string(65, 'A'), OpenAccess::kRead, dos_error::kBadName},
  };
  for (const OpenCase& test : cases) {
    SCOPED_TRACE(test.label);
    int16_t handle = 0;
    handle = OpenFile(dos, Full(test.name), test.access);
    EXPECT_EQ(GetErrorNumber(dos), test.error);
    if (test.error == 0) {
      EXPECT_GT(handle, 4);
      CloseFile(dos, handle);
      EXPECT_EQ(GetErrorNumber(dos), 0);
    } else {
      EXPECT_EQ(handle, -1);
    }
  }
  // Covers the refused opens as well, which must not keep a handle.
  EXPECT_EQ(rig.pc.dos.OpenHandleCount(), 0u);
}

TEST_P(OpenFileTest, OpenedFileReadsItsBytes) {
  int16_t handle = -1;
  // The alias must lead to the long-named file itself, which its content proves.
  handle = OpenFile(dos, Name("LONGFI~1.TEX"), OpenAccess::kRead);
  char bytes[8] = {};
  EXPECT_EQ(ReadBlock(dos, handle, bytes, 4), 4);
  EXPECT_EQ(std::string(bytes, 4), "long");
  CloseFile(dos, handle);
}

INSTANTIATE_TEST_SUITE_P(Backends, OpenFileTest,
                         ::testing::Values(Backend::kMachineDrive, Backend::kMappedDrive), BackendName);

// The 64-character limit is on the whole name as given, drive and path included.
TEST_F(DosTest, NamesOf64And65Characters) {
  std::string directory;
  for (int i = 0; i < 6; ++i) directory += "AAAAAAAA/";
  folder.Write(directory + "ABC.TXT", "x");
  // The drive and root take 3 characters, six directories of 8 plus a backslash take 54, and
  // ABC.TXT takes 7, which makes 64.
  std::string name = "D:\\";
  for (int i = 0; i < 6; ++i) name += "AAAAAAAA\\";
  ASSERT_EQ((name + "ABC.TXT").size(), 64u);

  int16_t handle = -1;
  handle = OpenFile(dos, name + "ABC.TXT", OpenAccess::kRead);
  EXPECT_EQ(GetErrorNumber(dos), 0);
  EXPECT_GT(handle, 4);
  CloseFile(dos, handle);

  // ABCD.TXT makes 65. No such file exists, so kBadName rather than kFileNotFound shows that the
  // length is judged before the file is looked up.
  handle = OpenFile(dos, name + "ABCD.TXT", OpenAccess::kRead);
  EXPECT_EQ(GetErrorNumber(dos), dos_error::kBadName);
  EXPECT_EQ(handle, -1);
}

TEST_F(DosTest, DriveNotReadyAndWriteProtectedOpens) {
  folder.Write("A.TXT", "a");
  int16_t handle = 0;
  // Write protection concerns only opens that could write: reading succeeds, and read-write access
  // is refused even though nothing has been written yet.
  rig.pc.dos.Faults().SetWriteProtected('D', true);
  handle = OpenFile(dos, "D:\\A.TXT", OpenAccess::kRead);
  EXPECT_EQ(GetErrorNumber(dos), 0);
  CloseFile(dos, handle);
  handle = OpenFile(dos, "D:\\A.TXT", OpenAccess::kReadWrite);
  EXPECT_EQ(GetErrorNumber(dos), dos_error::kWriteProtected);
  EXPECT_EQ(handle, -1);

  // The write protection is still on, but it let the same read open through above, so this error
  // comes from the drive not being ready.
  rig.pc.dos.Faults().SetNotReady('D', true);
  handle = OpenFile(dos, "D:\\A.TXT", OpenAccess::kRead);
  EXPECT_EQ(GetErrorNumber(dos), dos_error::kDriveNotReady);
  EXPECT_EQ(handle, -1);
}

// Access denied on an open is refined by the extended error from DOS 3 on.
TEST_F(DosTest, AccessDeniedOpenRefinedByExtendedError) {
  folder.Write("A.TXT", "a");
  // The same access denied becomes 86, 85 or 75 according to the extended code. The last row
  // repeats code 32 under version 2, where it is not taken into account and the number falls back
  // to 75.
  const std::vector<std::tuple<uint16_t, uint16_t, uint16_t>> cases = {
      // extended code, DOS version, number
      {32, 5, 86},
      {33, 5, 85},
      {5, 5, 75},
      {32, 2, 75}};
  for (const auto& [extended, version, number] : cases) {
    rig.pc.dos.SetVersion(version);
    // A.TXT is an ordinary file that could be opened for reading, so the refusal comes from the
    // injected fault alone.
    rig.pc.dos.Faults().InjectFault({0x3D, dos_code::kAccessDenied, extended, std::nullopt});
    int16_t handle = 0;
    handle = OpenFile(dos, "D:\\A.TXT", OpenAccess::kRead);
    EXPECT_EQ(GetErrorNumber(dos), number) << extended << " " << version;
    EXPECT_EQ(handle, -1);
  }
}

TEST_F(DosTest, CloseRefusesStandardHandlesAndUnknownOnes) {
  for (int16_t handle : {0, 1, 2, 3, 4}) {
    CloseFile(dos, handle);
    EXPECT_EQ(GetErrorNumber(dos), dos_error::kInvalidHandle) << handle;
  }
  // None of these is open: -1 is the result of a failed open, 5 and 19 are the ends of the range
  // that files get, and 300 lies beyond it.
  for (int16_t handle : {-1, 5, 19, 300}) {
    CloseFile(dos, handle);
    EXPECT_EQ(GetErrorNumber(dos), dos_error::kInvalidHandle) << handle;
  }
  folder.Write("A.TXT", "a");
  int16_t handle = -1;
  handle = OpenFile(dos, "D:\\A.TXT", OpenAccess::kRead);
  CloseFile(dos, handle);
  EXPECT_EQ(GetErrorNumber(dos), 0);
  // The first close gave the handle up, so closing it again must be refused like any unknown one.
  CloseFile(dos, handle);
  EXPECT_EQ(GetErrorNumber(dos), dos_error::kInvalidHandle);
}

TEST_F(DosTest, TooManyOpenFiles) {
  folder.Write("A.TXT", "a");
  std::vector<int16_t> handles;
  for (;;) {
    int16_t handle = -1;
    handle = OpenFile(dos, "D:\\A.TXT", OpenAccess::kRead);
    if (handle == -1) break;
    handles.push_back(handle);
    // Ends the loop if the services never run out of handles.
    ASSERT_LT(handles.size(), 100u);
  }
  // Has to be read before the closes below, because a successful close sets the number to 0.
  EXPECT_EQ(GetErrorNumber(dos), 78);
  EXPECT_EQ(handles.size(), 15u);  // handles 5 to 19
  for (int16_t handle : handles) CloseFile(dos, handle);
  EXPECT_EQ(rig.pc.dos.OpenHandleCount(), 0u);
}

}  // namespace
}  // namespace tessalum::test
