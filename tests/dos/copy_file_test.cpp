// Copying a file through the DOS services: the buffer rule, the stage reached, the source's date
// and time and permission bits kept (a set-ID bit only with its owner or group), and no partial
// destination or open handle after any failure.
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "dos/dos_error.h"
#include "dos/file_operations.h"
#include "tests/dos/dos_fixture.h"
#include "tests/support/without_chown.h"

namespace tessalum::test {
namespace {

// Runs CopyFile against real files in a temporary folder and inspects the result from the host
// side. CopyFileTest repeats its tests on both backends, while CopyFaultTest uses mapped drives
// only and puts source and destination on different letters, so that a fault can strike one side
// alone. Both send their copies through a Copy helper that also counts open handles. The returned
// stage and the error number have to be read together, because a finished copy and a failed
// destination return the same stage.
class CopyFileTest : public DosBackendTest {
 protected:
  void SetUp() override {
    content.clear();
    // The pattern repeats every 251 bytes, which divides neither 65 nor 4096, so a block lost,
    // repeated or swapped changes the content and is noticed.
    for (int i = 0; i < 35112; ++i) content += static_cast<char>(i % 251);
    folder.Write("FONT.LCF", content);
    struct utimbuf times {
      // Access time comes first, then the modification time that the tests compare. The latter is
      // even because DOS file times count in steps of two seconds.
      946'684'800, 981'173'106
    };  // 3 February 2001
    utime(folder.Host("FONT.LCF").c_str(), &times);
  }
  // Expects no open handle after each copy, whether it succeeded or failed, so the tests need not
  // check that themselves.
  CopyStage Copy(const std::string& source, const std::string& destination, std::size_t bufferSize) {
    const CopyStage stage = CopyFile(dos, source, destination, bufferSize);
    EXPECT_EQ(rig.pc.dos.OpenHandleCount(), 0u);
    return stage;
  }
  time_t ModifiedTime(const std::string& relative) const {
    struct stat info {};
    stat(folder.Host(relative).c_str(), &info);
    return info.st_mtime;
  }
  std::string content;
};

TEST_P(CopyFileTest, CopiesAndKeepsDateAndTime) {
  // 65 is the smallest size accepted, as 64 is refused in FailuresByStage. It takes 540 full
  // buffers and a last one of 12 bytes; 4096 takes eight and 2344 bytes; 40000 holds the whole
  // file at once.
  for (std::size_t bufferSize : {65, 4096, 40000}) {
    SCOPED_TRACE(bufferSize);
    EXPECT_EQ(Copy(Name("FONT.LCF"), Name("FONT.BAK"), bufferSize), CopyStage::kDestination);
    // kDestination is also the stage of a complete copy, so only error number 0 tells success from
    // a failure there.
    EXPECT_EQ(GetErrorNumber(dos), 0);
    EXPECT_EQ(folder.Read("FONT.BAK"), content);
    EXPECT_EQ(ModifiedTime("FONT.BAK"), ModifiedTime("FONT.LCF"));  // an even second survives exactly
  }
}

TEST_P(CopyFileTest, ReplacesAnOlderBackup) {
  // The old backup is longer than the 35112-byte source, so a copy that did not cut it short would
  // leave 14888 old bytes at the end.
  folder.Write("FONT.BAK", std::string(50000, 'o'));
  EXPECT_EQ(Copy(Name("FONT.LCF"), Name("FONT.BAK"), 4096), CopyStage::kDestination);
  EXPECT_EQ(GetErrorNumber(dos), 0);
  EXPECT_EQ(folder.Read("FONT.BAK"), content);
}

TEST_P(CopyFileTest, FailuresByStage) {
  folder.Write("LOCKED.BAK", "old backup");
  folder.MakeReadOnly("LOCKED.BAK");
  // Fields are label, source, destination, buffer size, expected stage and expected error. The
  // last case names the source itself in lower case, which the DOS services treat as the same
  // file.
  const std::vector<std::tuple<const char*, std::string, std::string, std::size_t, CopyStage, uint16_t>> cases = {
      {"BufferOf64", Name("FONT.LCF"), Name("X.BAK"), 64, CopyStage::kBuffer, dos_error::kLineContinues},
      {"MissingSource", Name("NOSUCH.LCF"), Name("X.BAK"), 4096, CopyStage::kSource, dos_error::kFileNotFound},
      {"SourceNameTooLong", std::string(65, 'A'), Name("X.BAK"), 4096, CopyStage::kSource, dos_error::kBadName},
      {"DestinationPathMissing", Name("FONT.LCF"), Name("NODIR\\X.BAK"), 4096, CopyStage::kDestination, dos_error::kPathNotFound},
      {"DestinationReadOnly", Name("FONT.LCF"), Name("LOCKED.BAK"), 4096, CopyStage::kDestination, dos_error::kReadOnlyFile},
      {"DestinationNameEmpty", Name("FONT.LCF"), "", 4096, CopyStage::kDestination, dos_error::kBadName},
      {"OntoItself", Name("FONT.LCF"), Name("font.lcf"), 4096, CopyStage::kDestination, dos_error::kAccessDenied},
  };
  for (const auto& [label, source, destination, bufferSize, stage, error] : cases) {
    SCOPED_TRACE(label);
    EXPECT_EQ(Copy(source, destination, bufferSize), stage);
    EXPECT_EQ(GetErrorNumber(dos), error);
    EXPECT_FALSE(folder.Exists("X.BAK"));
  }
  EXPECT_EQ(folder.Read("LOCKED.BAK"), "old backup");
  // Copying onto itself has to be refused before the destination is emptied, or the source would
  // be lost.
  EXPECT_EQ(folder.Read("FONT.LCF"), content);
}

// The copy takes the source's permission bits before its content, but never the read-only
// attribute: bits that let nobody write give the copy its owner's write bit.
TEST_P(CopyFileTest, CopyTakesThePermissionBitsButNotReadOnly) {
  // Each pair is the source's mode and the mode expected of the copy. 0444 has no write bit at
  // all, so 0200 is added and the copy gets 0644.
  const std::vector<std::pair<mode_t, mode_t>> cases = {
      {0600, 0600},
      {0640, 0640},
      {0664, 0664},
      {0755, 0755},
      {0444, 0644},
      {0400, 0600},
  };
  for (const auto& [source, copy] : cases) {
    SCOPED_TRACE(testing::Message() << std::oct << source);
    folder.Write("FONT.BAK", "older");
    // 0666 is not among the expected modes, so a copy that merely kept the old file's mode would
    // fail.
    chmod(folder.Host("FONT.BAK").c_str(), 0666);
    chmod(folder.Host("FONT.LCF").c_str(), source);
    EXPECT_EQ(Copy(Name("FONT.LCF"), Name("FONT.BAK"), 4096), CopyStage::kDestination);
    EXPECT_EQ(GetErrorNumber(dos), 0);
    EXPECT_EQ(folder.Read("FONT.BAK"), content);
    struct stat info {};
    ASSERT_EQ(stat(folder.Host("FONT.BAK").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, copy);
  }
}

// The set-user-ID and set-group-ID bits go with the owner and group they name, and are dropped
// where the copy cannot be given them: the copy of nobody's set-user-ID program is never one that
// runs as the user who copies it.
TEST_P(CopyFileTest, SetIdBitsOnlyWithTheirOwnerAndGroup) {
  // With mayChown false the copy runs under WithoutChown, and the last three fields say what the
  // copy must then end up with.
  struct Case {
    mode_t mode;
    uid_t owner;
    gid_t group;
    bool mayChown;
    mode_t copyMode;
    uid_t copyOwner;
    gid_t copyGroup;
  };
  const uid_t self = geteuid();
  const gid_t selfGroup = getegid();
  // Without chown, 06755 from a foreign owner and group loses both ID bits and becomes 0755. 02755
  // loses its bit because the group alone is foreign. 06755 of the user's own file keeps both, as
  // no change of owner is needed. The sticky bit in 01777 names no owner and stays.
  const std::vector<Case> cases = {
      {04755, 65534, 65534, true, 04755, 65534, 65534},
      {06755, 65534, 65534, false, 0755, self, selfGroup},
      {02755, self, 65534, false, 0755, self, selfGroup},
      {06755, self, selfGroup, false, 06755, self, selfGroup},
      {01777, 65534, 65534, false, 01777, self, selfGroup},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::oct << c.mode << std::dec << " " << c.owner << ":" << c.group
                                    << (c.mayChown ? "" : ", chown not allowed"));
    // The first case leaves a copy owned by 65534; overwriting that file instead of creating a new
    // one could carry its owner into the next case.
    std::filesystem::remove(folder.Host("FONT.BAK"));
    // Giving the file to another user takes privileges, so without them the test stops here.
    ASSERT_EQ(chown(folder.Host("FONT.LCF").c_str(), c.owner, c.group), 0);
    // The mode is set after the owner because chown can clear the set-ID bits.
    ASSERT_EQ(chmod(folder.Host("FONT.LCF").c_str(), c.mode), 0);
    CopyStage stage{};
    if (c.mayChown) stage = Copy(Name("FONT.LCF"), Name("FONT.BAK"), 4096);
    else {
      // Lives for this copy only, since the next case has to chown the source again.
      const WithoutChown withoutChown;
      stage = Copy(Name("FONT.LCF"), Name("FONT.BAK"), 4096);
    }
    EXPECT_EQ(stage, CopyStage::kDestination);
    EXPECT_EQ(folder.Read("FONT.BAK"), content);
    struct stat info {};
    ASSERT_EQ(stat(folder.Host("FONT.BAK").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, c.copyMode);
    EXPECT_EQ(info.st_uid, c.copyOwner);
    EXPECT_EQ(info.st_gid, c.copyGroup);
  }
}

// A read-only source copies: it is only read.
TEST_P(CopyFileTest, ReadOnlySource) {
  folder.MakeReadOnly("FONT.LCF");
  EXPECT_EQ(Copy(Name("FONT.LCF"), Name("FONT.BAK"), 4096), CopyStage::kDestination);
  EXPECT_EQ(GetErrorNumber(dos), 0);
  EXPECT_EQ(folder.Read("FONT.BAK"), content);
}

INSTANTIATE_TEST_SUITE_P(Backends, CopyFileTest,
                         ::testing::Values(Backend::kMachineDrive, Backend::kMappedDrive), BackendName);

class CopyFaultTest : public DosTest {
 protected:
  CopyFaultTest() {
    folder.Write("FONT.LCF", std::string(35112, 'f'));
    folder.MakeDirectory("OTHER");
    rig.pc.dos.MapDrive('E', folder.Host("OTHER"));
  }
  CopyStage Copy(const std::string& destination) {
    const CopyStage stage = CopyFile(dos, "D:\\FONT.LCF", destination, 4096);
    EXPECT_EQ(rig.pc.dos.OpenHandleCount(), 0u);
    return stage;
  }
};

TEST_F(CopyFaultTest, DiskFullLeavesNoDestination) {
  // Two buffers of 4096 fit into 10000 bytes and the third does not, so the disk fills when part
  // of the destination is already written.
  rig.pc.dos.Faults().SetDiskFullAfter('E', 10000);
  EXPECT_EQ(Copy("E:\\FONT.BAK"), CopyStage::kDestination);
  EXPECT_EQ(GetErrorNumber(dos), dos_error::kDiskFull);
  EXPECT_EQ(folder.EntryCount("OTHER"), 0u);
}

TEST_F(CopyFaultTest, CriticalErrorsLeaveNoDestination) {
  // A failing read of the source still counts as kDestination, because the source stage ends
  // before the content is copied. The last case carries no critical code, so its number 75 comes
  // from the main error table instead of the critical one.
  const std::vector<std::tuple<const char*, DosFault, CopyStage, uint16_t>> cases = {
      {"WriteFault", {0x40, 0, 0, critical_code::kGeneralFailure}, CopyStage::kDestination, 57},
      {"ReadFault", {0x3F, 0, 0, critical_code::kGeneralFailure}, CopyStage::kDestination, 57},
      {"SourceNotReady", {0x3D, 0, 0, critical_code::kDriveNotReady}, CopyStage::kSource, 71},
      {"DestinationWriteProtected", {0x3C, 0, 0, critical_code::kWriteProtected}, CopyStage::kDestination, 70},
      {"WriteFailsPlainly", {0x40, dos_code::kAccessDenied, 0, std::nullopt}, CopyStage::kDestination, 75},
  };
  for (const auto& [label, fault, stage, error] : cases) {
    SCOPED_TRACE(label);
    rig.pc.dos.Faults().InjectFault(fault);
    EXPECT_EQ(Copy("E:\\FONT.BAK"), stage);
    EXPECT_EQ(GetErrorNumber(dos), error);
    EXPECT_EQ(folder.EntryCount("OTHER"), 0u);
  }
}

TEST_F(CopyFaultTest, WriteProtectedAndNotReadyDrives) {
  rig.pc.dos.Faults().SetWriteProtected('E', true);
  EXPECT_EQ(Copy("E:\\FONT.BAK"), CopyStage::kDestination);
  EXPECT_EQ(GetErrorNumber(dos), dos_error::kWriteProtected);
  // Lifted so that the next failure can come from drive D alone.
  rig.pc.dos.Faults().SetWriteProtected('E', false);

  rig.pc.dos.Faults().SetNotReady('D', true);
  EXPECT_EQ(Copy("E:\\FONT.BAK"), CopyStage::kSource);
  EXPECT_EQ(GetErrorNumber(dos), dos_error::kDriveNotReady);
  EXPECT_EQ(folder.EntryCount("OTHER"), 0u);
}

TEST_F(CopyFaultTest, EmptiesTheTypeAhead) {
  rig.pc.keyboard.Push({'y', 0x15});
  rig.pc.keyboard.Push({'n', 0x31});
  // Makes sure keys are waiting, or the check after the copy would prove nothing.
  ASSERT_TRUE(rig.pc.keyboard.Peek().has_value());
  EXPECT_EQ(Copy("E:\\FONT.BAK"), CopyStage::kDestination);
  EXPECT_FALSE(rig.pc.keyboard.Peek().has_value());
}

// A burst of keys larger than the 15-key buffer is typed ahead too: none of it survives the copy.
TEST_F(CopyFaultTest, EmptiesATypeAheadBurstLargerThanTheBuffer) {
  for (int i = 0; i < 20; ++i) rig.pc.keyboard.Push({static_cast<uint8_t>('a' + i), 0x1E});
  ASSERT_EQ(rig.pc.keyboard.Pending(), 20u);
  EXPECT_EQ(Copy("E:\\FONT.BAK"), CopyStage::kDestination);
  // Clearing only the 15 keys of the buffer would leave 5 of the 20 pending.
  EXPECT_EQ(rig.pc.keyboard.Pending(), 0u);
  EXPECT_FALSE(rig.pc.keyboard.Peek().has_value());
}

}  // namespace
}  // namespace tessalum::test
