// Creating and writing files through the DOS services: new files get the upper-case 8.3 name they
// were given, existing ones are emptied under their Linux name; read-only files, write-protected and
// not-ready drives, missing paths and full disks give their numbers.
#include <string>
#include <vector>

#include "dos/dos_error.h"
#include "dos/file_operations.h"
#include "dos/file_reading.h"
#include "tests/dos/dos_fixture.h"

namespace tessalum::test {
namespace {

// Creates, opens and writes files through the DOS services and checks two sides afterwards: the
// error number left in dos, and the names and bytes found in the host folder. The parameterised
// tests run on both backends and build their paths with Name, while the later ones spell out D:
// because they set faults on that drive. CreateEmptyFile leaves no handle open, so a test that
// writes must open the file itself and close it. WriteBlock's outcome is read from the error
// number, which has to be checked before another service call replaces it.
class FileWritingTest : public DosBackendTest {};

TEST_P(FileWritingTest, CreateEmptyFileNamesAndEmpties) {
  CreateEmptyFile(dos, Name("new.lcf"));
  EXPECT_EQ(GetErrorNumber(dos), 0);
  EXPECT_TRUE(folder.Exists("NEW.LCF"));
  EXPECT_FALSE(folder.Exists("new.lcf"));
  EXPECT_EQ(folder.Read("NEW.LCF"), "");

  folder.Write("old.lcf", "old content");
  // The upper-case name must find the lower-case entry and empty it; a second entry beside it
  // would leave the old content in place.
  CreateEmptyFile(dos, Name("OLD.LCF"));
  EXPECT_EQ(GetErrorNumber(dos), 0);
  EXPECT_EQ(folder.Read("old.lcf"), "");
  EXPECT_FALSE(folder.Exists("OLD.LCF"));  // the Linux name is kept

  CreateEmptyFile(dos, Name("LONGNAME.EXTRA"));  // cut to 8.3 as DOS does
  EXPECT_TRUE(folder.Exists("LONGNAME.EXT"));
  EXPECT_EQ(rig.pc.dos.OpenHandleCount(), 0u);
}

TEST_P(FileWritingTest, CreateEmptyFileFailures) {
  folder.Write("LOCKED.LCF", "keep");
  folder.MakeReadOnly("LOCKED.LCF");
  folder.MakeDirectory("SUB.LCF");
  // Each row pairs a name with the number its creation must leave. An existing read-only file
  // gives kReadOnlyFile here, although opening such a file for writing gives kAccessDenied.
  const std::vector<std::tuple<const char*, std::string, uint16_t>> cases = {
      {"ReadOnly", Name("LOCKED.LCF"), dos_error::kReadOnlyFile},
      {"Directory", Name("SUB.LCF"), dos_error::kAccessDenied},
      {"MissingPath", Name("NODIR\\A.LCF"), dos_error::kPathNotFound},
      {"NotADosName", Name("A+B.LCF"), dos_error::kPathNotFound},
      {"NoSuchDrive", "Q:\\A.LCF", dos_error::kInvalidDrive},
      {"TooLong", std::string(65, 'A'), dos_error::kBadName},
  };
  for (const auto& [label, name, error] : cases) {
    SCOPED_TRACE(label);
    CreateEmptyFile(dos, name);
    EXPECT_EQ(GetErrorNumber(dos), error);
  }
  // The content shows that the refusal came before the file was emptied.
  EXPECT_EQ(folder.Read("LOCKED.LCF"), "keep");
  EXPECT_EQ(rig.pc.dos.OpenHandleCount(), 0u);
}

TEST_P(FileWritingTest, WriteBlockInOneCallAndCountZero) {
  CreateEmptyFile(dos, Name("FONT.LCF"));
  int16_t handle = -1;
  handle = OpenFile(dos, Name("FONT.LCF"), OpenAccess::kReadWrite);
  // 34944 is above 32767, so the count only works as an unsigned 16-bit value; as int16_t it would
  // be -30592.
  std::vector<uint8_t> image(34944);
  // The pattern runs through all 256 byte values before it repeats (i = 37 gives 259, stored as
  // 3), so lost or shifted bytes show up in the final comparison.
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<uint8_t>(i * 7);
  const uint64_t callsBefore = rig.pc.dos.CallCount();
  const uint16_t count = 34944;
  WriteBlock(dos, handle, image.data(), count);
  EXPECT_EQ(GetErrorNumber(dos), 0);
  EXPECT_LE(rig.pc.dos.CallCount() - callsBefore, 4u);  // guard bookkeeping and one write

  const uint16_t none = 0;
  // A count of zero writes nothing, yet it reports kLineContinues instead of 0, as ReadBlock does
  // for a zero count.
  WriteBlock(dos, handle, image.data(), none);
  EXPECT_EQ(GetErrorNumber(dos), dos_error::kLineContinues);
  CloseFile(dos, handle);
  EXPECT_EQ(folder.Read("FONT.LCF"), std::string(image.begin(), image.end()));
}

// Writing keeps the bytes of a longer file beyond the written ones, and reading after writing
// sees the new bytes.
TEST_P(FileWritingTest, WritesOverwriteInPlace) {
  folder.Write("DATA.BIN", "0123456789");
  int16_t handle = -1;
  handle = OpenFile(dos, Name("DATA.BIN"), OpenAccess::kReadWrite);
  char bytes[10] = {};
  EXPECT_EQ(ReadBlock(dos, handle, bytes, 2), 2);  // fills the read buffer
  const uint16_t three = 3;
  // The write belongs at offset 2, where the caller's reading stopped, however far the buffer has
  // read ahead. "abc" thus replaces "234" and the file becomes 01abc56789.
  WriteBlock(dos, handle, "abc", three);
  // Reading six bytes from offset 1 takes in one old byte before the written ones and two after,
  // so stale buffer content would be noticed on either side.
  SeekFile(dos, handle, 1);
  EXPECT_EQ(ReadBlock(dos, handle, bytes, 6), 6);
  EXPECT_EQ(std::string(bytes, 6), "1abc56");
  CloseFile(dos, handle);
  EXPECT_EQ(folder.Read("DATA.BIN"), "01abc56789");
}

INSTANTIATE_TEST_SUITE_P(Backends, FileWritingTest,
                         ::testing::Values(Backend::kMachineDrive, Backend::kMappedDrive), BackendName);

TEST_F(DosTest, CreateOnFaultyDrives) {
  rig.pc.dos.Faults().SetWriteProtected('D', true);
  CreateEmptyFile(dos, "D:\\A.LCF");
  EXPECT_EQ(GetErrorNumber(dos), dos_error::kWriteProtected);
  EXPECT_FALSE(folder.Exists("A.LCF"));

  // The earlier fault is lifted first, so that the next number can only come from the new one.
  rig.pc.dos.Faults().SetWriteProtected('D', false);
  rig.pc.dos.Faults().SetNotReady('D', true);
  CreateEmptyFile(dos, "D:\\A.LCF");
  EXPECT_EQ(GetErrorNumber(dos), dos_error::kDriveNotReady);
  EXPECT_FALSE(folder.Exists("A.LCF"));

  rig.pc.dos.Faults().SetNotReady('D', false);
  rig.pc.dos.Faults().SetGeneralFailure('D', true);
  CreateEmptyFile(dos, "D:\\A.LCF");
  EXPECT_EQ(GetErrorNumber(dos), 57);
}

// Access denied creating a file that is not there means a full directory.
TEST_F(DosTest, CreateRefusedForANewFileIsADirectoryFull) {
  // The extended code is 0, so it adds no detail, and A.LCF does not exist. For a name that does
  // exist, such as the directory in the failure table, the number stays kAccessDenied.
  rig.pc.dos.Faults().InjectFault({0x3C, dos_code::kAccessDenied, 0, std::nullopt});
  CreateEmptyFile(dos, "D:\\A.LCF");
  EXPECT_EQ(GetErrorNumber(dos), 67);
}

TEST_F(DosTest, WriteBlockOnAFullDisk) {
  CreateEmptyFile(dos, "D:\\FONT.LCF");
  int16_t handle = -1;
  handle = OpenFile(dos, "D:\\FONT.LCF", OpenAccess::kReadWrite);
  // The limit is set once the file is open, so it strikes the write: of 200 bytes the first 100
  // are stored and stay in the file, although the call reports an error.
  rig.pc.dos.Faults().SetDiskFullAfter('D', 100);
  const std::string bytes(200, 'x');
  const uint16_t count = 200;
  WriteBlock(dos, handle, bytes.data(), count);
  EXPECT_EQ(GetErrorNumber(dos), dos_error::kDiskFull);
  CloseFile(dos, handle);
  EXPECT_EQ(folder.Read("FONT.LCF"), std::string(100, 'x'));
}

TEST_F(DosTest, WriteBlockThroughAReadOnlyHandleOrNone) {
  folder.Write("A.TXT", "a");
  int16_t handle = -1;
  // The file itself may be written; the refusal below comes from the access mode of the handle.
  handle = OpenFile(dos, "D:\\A.TXT", OpenAccess::kRead);
  const uint16_t one = 1;
  WriteBlock(dos, handle, "b", one);
  EXPECT_EQ(GetErrorNumber(dos), dos_error::kAccessDenied);
  CloseFile(dos, handle);
  // -1 is what a failed OpenFile returns, so a caller that goes on regardless gets kInvalidHandle.
  const int16_t failedOpen = -1;
  WriteBlock(dos, failedOpen, "b", one);
  EXPECT_EQ(GetErrorNumber(dos), dos_error::kInvalidHandle);
  EXPECT_EQ(folder.Read("A.TXT"), "a");
}

}  // namespace
}  // namespace tessalum::test
