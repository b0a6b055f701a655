// The DOS kernel stand-in's own answers: errno mapping, free-space figures for large disks, the
// create-new call, file dates and times, retries of critical errors, injected faults, the drive
// configuration and the DOS names of Linux paths.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dos/dos_errno.h"
#include "platform/dos/dos_host_paths.h"
#include "platform/dos/dos_kernel.h"
#include "platform/dos/dos_time.h"

namespace tessalum {
namespace {

// Drives a DosKernel over a temporary Linux folder mapped as drive D and compares its answers with
// what is then on the disk; the errno table alone is checked without a kernel. A call reports
// failure by setting carry and leaving a DOS code in value, while a successful open or create
// leaves the handle there. Drive mappings, injected faults and the critical-error handler are
// state of the kernel, so they carry over to later calls within a test. Each test gets its own
// kernel from the fixture, so none of this passes to the next one.
TEST(DosErrno, MapsToDosCodesAndCriticalErrors) {
  // Columns are errno, context, returned code, extended code and critical code. The context
  // matters for ENOENT: 2 for a missing file, 3 for a missing path. ETXTBSY shows why two codes
  // are kept: the caller gets 5, the extended error says 32. Rows with a critical code return 83,
  // the DOS code for a failed critical error, and their extended code is 19 plus the critical
  // code, so drive not ready (2) gives 21.
  const std::vector<std::tuple<int, ErrnoContext, uint16_t, uint16_t, std::optional<uint8_t>>> cases = {
      {ENOENT, ErrnoContext::kFile, 2, 2, std::nullopt},
      {ENOENT, ErrnoContext::kPath, 3, 3, std::nullopt},
      {ENOTDIR, ErrnoContext::kFile, 3, 3, std::nullopt},
      {EACCES, ErrnoContext::kFile, 5, 5, std::nullopt},
      {EPERM, ErrnoContext::kFile, 5, 5, std::nullopt},
      {EMFILE, ErrnoContext::kFile, 4, 4, std::nullopt},
      {EXDEV, ErrnoContext::kFile, 17, 17, std::nullopt},
      {EBADF, ErrnoContext::kFile, 6, 6, std::nullopt},
      {ETXTBSY, ErrnoContext::kFile, 5, 32, std::nullopt},
      {EROFS, ErrnoContext::kFile, 83, 19, critical_code::kWriteProtected},
      {EIO, ErrnoContext::kFile, 83, 31, critical_code::kGeneralFailure},
      {ENOMEDIUM, ErrnoContext::kFile, 83, 21, critical_code::kDriveNotReady},
  };
  for (const auto& [error, context, code, extended, critical] : cases) {
    const DosFailure failure = DosFailureFromErrno(error, context);
    EXPECT_EQ(failure.code, code) << error;
    EXPECT_EQ(failure.extendedCode, extended) << error;
    EXPECT_EQ(failure.criticalCode, critical) << error;
  }
}

class DosKernelTest : public ::testing::Test {
 protected:
  // The process id keeps test programs running at the same time apart. Tests within one process
  // share the path, so each relies on the destructor of the one before to find the folder empty.
  DosKernelTest() {
    folder = std::filesystem::temp_directory_path() / ("dos-kernel-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    dos.MapDrive('D', folder.string());
    // Drives are counted from 0 here, so 3 is D. FreeSpace and GetCurrentDirectory count from 1,
    // where D is 4.
    dos.SelectDrive(3);
  }
  ~DosKernelTest() override { std::filesystem::remove_all(folder); }
  // Writes straight to the Linux folder, not through the kernel. The temporary stream closes at
  // the end of the statement, so the bytes are on disk before the next call; an existing file is
  // emptied first.
  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(folder / name, std::ios::binary) << bytes;
  }
  std::filesystem::path folder;
  DosKernel dos;
};

// Cluster counts have 16 bits, so larger disks need larger clusters: the expected size is the
// smallest power of two, up to 64 sectors, that brings the count to 65535 or less. 512 * 65536
// bytes would be 65536 one-sector clusters, one too many, hence 2 sectors and 32768 clusters. For
// 1,000,000,000 bytes, 16 sectors would give 122070 clusters; 32 give 61035, rounded down. At 64
// sectors the count simply stops at 65535.
TEST_F(DosKernelTest, FreeSpaceStaysWithinSixteenBitFields) {
  const std::vector<std::tuple<uint64_t, uint16_t, uint16_t>> cases = {
      // bytes left, sectors per cluster, clusters
      {0, 1, 0},
      {512 * 65535ull, 1, 65535},
      {512 * 65536ull, 2, 32768},
      {1'000'000'000ull, 32, 61035},
      {2'147'450'880ull, 64, 65535},
      {1ull << 40, 64, 65535},  // a terabyte still reads 2,147,450,880
  };
  for (const auto& [bytes, sectors, clusters] : cases) {
    dos.Faults().SetDiskFullAfter('D', bytes);
    const DosFreeSpace space = dos.FreeSpace(4);
    EXPECT_EQ(space.bytesPerSector, 512) << bytes;
    EXPECT_EQ(space.sectorsPerCluster, sectors) << bytes;
    EXPECT_EQ(space.availableClusters, clusters) << bytes;
  }
  dos.Faults().SetDiskFullAfter('D', std::nullopt);
  // The size of the real disk is unknown, so only the ceiling of 64 * 512 * 65535 can be checked.
  // Widening the first factor makes the product 64-bit, so a figure that is too large fails the
  // comparison instead of overflowing int.
  const DosFreeSpace machine = dos.FreeSpace(3);  // drive C, the real disk
  EXPECT_LE(uint64_t{machine.sectorsPerCluster} * machine.bytesPerSector * machine.availableClusters,
            2'147'450'880ull);
  // 0xFFFF in the sectors field is how DOS marks an invalid drive. Drive 27 is one past Z.
  EXPECT_EQ(dos.FreeSpace(1).sectorsPerCluster, 0xFFFF);  // no drive A
  EXPECT_EQ(dos.FreeSpace(27).sectorsPerCluster, 0xFFFF);
}

TEST_F(DosKernelTest, CreateNewNeverTouchesAnExistingFile) {
  Write("KEEP.TXT", "kept");
  // The lower-case name must be matched to KEEP.TXT; a plain Linux lookup would miss it and create
  // a second file. The size of 4 checked below shows that the refusal came before any truncation.
  const DosResult refused = dos.CreateNew("D:\\keep.txt", 0);
  EXPECT_TRUE(refused.carry);
  EXPECT_EQ(refused.value, dos_code::kFileExists);
  EXPECT_EQ(std::filesystem::file_size(folder / "KEEP.TXT"), 4u);
  const DosResult created = dos.CreateNew("D:\\NEW.TXT", 0);
  ASSERT_FALSE(created.carry);
  EXPECT_FALSE(dos.Close(static_cast<uint16_t>(created.value)).carry);
  EXPECT_TRUE(std::filesystem::exists(folder / "NEW.TXT"));
}

// Neither create follows a link: create-new finds the name taken (a dangling link too), and the
// emptying create refuses it, so the file it leads to stays whole.
TEST_F(DosKernelTest, CreatesNeverWriteThroughALink) {
  Write("VICTIM.TXT", "victim");
  std::filesystem::create_symlink(folder / "VICTIM.TXT", folder / "LINK.$$$");
  std::filesystem::create_symlink(folder / "NOWHERE.TXT", folder / "DANGLING.$$$");
  for (const char* name : {"D:\\LINK.$$$", "D:\\DANGLING.$$$"}) {
    SCOPED_TRACE(name);
    const DosResult createdNew = dos.CreateNew(name, 0);
    EXPECT_TRUE(createdNew.carry);
    // The two calls refuse for different reasons, hence the different codes: to CreateNew the link
    // is a name already taken, while Create may replace an ordinary file but not go through a
    // link.
    EXPECT_EQ(createdNew.value, dos_code::kFileExists);
    const DosResult created = dos.Create(name, 0);
    EXPECT_TRUE(created.carry);
    EXPECT_EQ(created.value, dos_code::kAccessDenied);
  }
  EXPECT_EQ(std::filesystem::file_size(folder / "VICTIM.TXT"), 6u);
  // Opening a dangling link with a creating open would make its target, so the target must still
  // be absent.
  EXPECT_FALSE(std::filesystem::exists(folder / "NOWHERE.TXT"));
}

// A file renamed over another takes on the other's permission bits, owner and group, as far as the
// process may give them.
TEST_F(DosKernelTest, RenameOverAFileKeepsItsPermissionsAndOwner) {
  // Only root can be relied on to give a file away. In other runs the owner and group columns are
  // not used and both files belong to the user running the test.
  const bool mayChown = geteuid() == 0;
  struct Case {
    mode_t mode;
    uid_t owner;  // given only when the process may
    gid_t group;
  };
  const std::vector<Case> cases = {
      {0600, 65534, 65534},
      {0640, 0, 65534},
      {0755, 0, 0},
      {0664, 65534, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    Write("OLD.LCF", "old");
    Write("NEW.$$$", "new");
    chmod((folder / "OLD.LCF").c_str(), c.mode);
    if (mayChown) {
      ASSERT_EQ(chown((folder / "OLD.LCF").c_str(), c.owner, c.group), 0);
    }
    // The expected owner is read back from the disk instead of taken from the case, so the
    // comparison holds whether or not chown was possible.
    struct stat before {};
    stat((folder / "OLD.LCF").c_str(), &before);
    // 0644 is none of the modes in the table, so a rename that kept the new file's own mode would
    // fail every case.
    chmod((folder / "NEW.$$$").c_str(), 0644);
    ASSERT_FALSE(dos.Rename("D:\\NEW.$$$", "D:\\OLD.LCF").carry);
    struct stat after {};
    ASSERT_EQ(stat((folder / "OLD.LCF").c_str(), &after), 0);
    // The mask drops the file-type bits that st_mode also holds.
    EXPECT_EQ(after.st_mode & 07777, c.mode);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(std::filesystem::file_size(folder / "OLD.LCF"), 3u);
    // Write only truncates an existing file, which keeps its owner and mode; removing it lets the
    // next case start from a new one.
    std::filesystem::remove(folder / "OLD.LCF");
  }
}

TEST_F(DosKernelTest, FileTimesRoundTripInTwoSecondSteps) {
  Write("A.TXT", "a");
  const DosResult opened = dos.Open("D:\\A.TXT", 2);
  ASSERT_FALSE(opened.carry);
  const auto handle = static_cast<uint16_t>(opened.value);
  // Time packs hour, minute and seconds halved; date packs years since 1980, month and day. This
  // is 13:45:30 on 29 February 2024: the 15 stands for 30 seconds, so odd seconds cannot be
  // expressed.
  const DosFileTime stamp{(13 << 11) | (45 << 5) | 15, ((2024 - 1980) << 9) | (2 << 5) | 29};
  EXPECT_FALSE(dos.SetFileTime(handle, stamp).carry);
  DosFileTime read;
  EXPECT_FALSE(dos.GetFileTime(handle, read).carry);
  EXPECT_EQ(read, stamp);
  dos.Close(handle);
  EXPECT_EQ(DosFileTimeFromUnix(UnixFromDosFileTime(stamp)), stamp);
  EXPECT_EQ(DosFileTimeFromUnix(0).date, (1 << 5) | 1);  // before 1980: 1 January 1980
}

// A handler that answers retry gets the call tried again; the call goes through once the fault is
// cleared.
TEST_F(DosKernelTest, RetryTriesTheCallAgain) {
  Write("A.TXT", "a");
  dos.Faults().SetNotReady('D', true);
  int asked = 0;
  auto retrying = [&](const CriticalError& error) {
    EXPECT_EQ(error.code, critical_code::kDriveNotReady);
    EXPECT_EQ(error.drive, 3);
    // The fault is cleared on the third question and retry is still answered, so the fourth
    // attempt succeeds and asked stays at 3.
    if (++asked == 3) dos.Faults().SetNotReady('D', false);
    return CriticalAction::kRetry;
  };
  dos.SetCriticalErrorVector(CriticalErrorVector::Of(retrying));
  const DosResult opened = dos.Open("D:\\A.TXT", 0);
  EXPECT_FALSE(opened.carry);
  EXPECT_EQ(asked, 3);

  // With the same fault and a handler that answers fail, the call ends at once: the caller sees
  // the general fail code, and the actual cause is left to the extended error.
  dos.Faults().SetNotReady('D', true);
  auto failing = [](const CriticalError&) { return CriticalAction::kFail; };
  dos.SetCriticalErrorVector(CriticalErrorVector::Of(failing));
  const DosResult failed = dos.Open("D:\\A.TXT", 0);
  EXPECT_TRUE(failed.carry);
  EXPECT_EQ(failed.value, dos_code::kFailOnCritical);
  EXPECT_EQ(dos.ExtendedError().code, 21);  // 19 + drive not ready
}

TEST_F(DosKernelTest, InjectedFaultsAreConsumedOnce) {
  Write("A.TXT", "a");
  // The fields are the INT 21h function (0x3D is open), the code returned, the extended code and
  // an optional critical code. The fault is used up by the first open, so the second reaches the
  // file.
  dos.Faults().InjectFault({0x3D, dos_code::kAccessDenied, dos_code::kSharingViolation, std::nullopt});
  const DosResult first = dos.Open("D:\\A.TXT", 0);
  EXPECT_TRUE(first.carry);
  EXPECT_EQ(first.value, dos_code::kAccessDenied);
  EXPECT_EQ(dos.ExtendedError().code, dos_code::kSharingViolation);
  const DosResult second = dos.Open("D:\\A.TXT", 0);
  EXPECT_FALSE(second.carry);
  dos.Close(static_cast<uint16_t>(second.value));
}

TEST_F(DosKernelTest, InjectedFaultsCanLetCallsPassFirstAndBeCleared) {
  Write("A.TXT", "abcdef");
  const DosResult opened = dos.Open("D:\\A.TXT", 0);
  ASSERT_FALSE(opened.carry);
  const auto handle = static_cast<uint16_t>(opened.value);
  DosFault fault{0x3F, dos_code::kAccessDenied, 0, std::nullopt};
  // Two reads (function 0x3F) go through before the fault strikes, and it strikes once. With six
  // bytes in the file the reads give "ab", "cd", a failure, then "ef": the failed read must not
  // advance the file position.
  fault.passFirst = 2;
  dos.Faults().InjectFault(fault);
  char buffer[2] = {};
  EXPECT_FALSE(dos.Read(handle, buffer, 2).carry);
  EXPECT_FALSE(dos.Read(handle, buffer, 2).carry);
  const DosResult third = dos.Read(handle, buffer, 2);
  EXPECT_TRUE(third.carry);
  EXPECT_EQ(third.value, dos_code::kAccessDenied);
  const DosResult fourth = dos.Read(handle, buffer, 2);
  EXPECT_FALSE(fourth.carry);
  EXPECT_EQ(std::string(buffer, 2), "ef") << "the failed read moved nothing";
  // Injected afresh and cleared before any read, the fault would otherwise strike on the third
  // read of the loop below.
  dos.Faults().InjectFault(fault);
  dos.Faults().ClearFaults();
  EXPECT_FALSE(dos.Seek(handle, 0, 0).carry);
  for (int read = 0; read < 3; ++read) EXPECT_FALSE(dos.Read(handle, buffer, 2).carry) << "cleared";
  dos.Close(handle);
}

TEST_F(DosKernelTest, FailedCloseGivesUpTheHandle) {
  Write("A.TXT", "a");
  // Runs once with a plain error and once with a critical one (2, drive not ready), since the
  // handle must be released on both paths.
  for (const std::optional<uint8_t> critical : {std::optional<uint8_t>(), std::optional<uint8_t>(2)}) {
    const DosResult opened = dos.Open("D:\\A.TXT", 0);
    ASSERT_FALSE(opened.carry);
    dos.Faults().InjectFault({0x3E, dos_code::kAccessDenied, 0, critical});
    EXPECT_TRUE(dos.Close(static_cast<uint16_t>(opened.value)).carry);
    EXPECT_EQ(dos.OpenHandleCount(), 0u);
    EXPECT_FALSE(dos.Delete("D:\\A.TXT").carry) << "no longer open";
    // The successful delete took the file away, so it is put back for the next round.
    Write("A.TXT", "a");
  }
}

TEST_F(DosKernelTest, DriveConfiguration) {
  EXPECT_EQ(dos.CurrentDrive(), 3);
  dos.SelectDrive(0);  // no drive A: nothing changes
  EXPECT_EQ(dos.CurrentDrive(), 3);
  dos.SelectDrive(2);
  EXPECT_EQ(dos.CurrentDrive(), 2);
  dos.SelectDrive(3);
  // Unmapping the current drive must move the current drive elsewhere; the test leaves open which
  // one is chosen.
  dos.UnmapDrive('D');
  EXPECT_NE(dos.CurrentDrive(), 3);
  EXPECT_TRUE(dos.Open("D:\\A.TXT", 0).carry);
  dos.MapDrive('d', folder.string());
  std::filesystem::create_directory(folder / "sub");
  // The existing folder is matched whatever its case, and the missing last component gets the
  // upper-case name. The line below shows that ".." is not cancelled as mere text: the folder
  // before it has to exist.
  EXPECT_EQ(DosHostPaths(dos).HostPathOf("d:\\SUB\\..\\new.txt"), (folder / "NEW.TXT").string());
  EXPECT_EQ(DosHostPaths(dos).HostPathOf("d:\\nosub\\..\\new.txt"), std::nullopt);
  EXPECT_EQ(DosHostPaths(dos).HostPathOf("Q:\\A.TXT"), std::nullopt);
  // The low byte holds the major version, as in the DOS version call.
  EXPECT_EQ(dos.Version() & 0xFF, 5);
}

// A directory kept by its alias goes on naming the same folder when a sibling that sorts before it
// appears: aliases are fixed once shown, so a kept path never comes to name another folder.
TEST_F(DosKernelTest, KeptAliasGoesOnNamingItsFolder) {
  std::filesystem::create_directory(folder / "tessalum-work");
  Write("tessalum-work/FONT.LCF", "mine");
  std::string view;
  // This is the first use of the alias, which fixes TESSAL~1 to tessalum-work from here on.
  ASSERT_FALSE(dos.ChangeDirectory("D:\\TESSAL~1").carry);
  ASSERT_FALSE(dos.GetCurrentDirectory(4, view).carry);
  // The current directory comes without a drive letter or leading backslash.
  EXPECT_EQ(view, "TESSAL~1");
  // In byte order tessalum-aaa comes before tessalum-work, so numbering the folder afresh would
  // hand it TESSAL~1. It must get TESSAL~2 instead.
  std::filesystem::create_directory(folder / "tessalum-aaa");
  Write("tessalum-aaa/FONT.LCF", "other");
  ASSERT_FALSE(dos.ChangeDirectory("D:\\").carry);
  ASSERT_FALSE(dos.ChangeDirectory("D:\\TESSAL~1").carry);
  // With no backslash after the colon, the name is relative to drive D's current directory, so
  // this checks where the second ChangeDirectory really led.
  EXPECT_EQ(DosHostPaths(dos).HostPathOf("D:FONT.LCF"), (folder / "tessalum-work" / "FONT.LCF").string());
  DosFindData found;
  // A DOS search returns directories only when the attribute mask asks for them.
  ASSERT_FALSE(dos.FindFirst("D:\\TESSAL~2", dos_attr::kDirectory, found).carry);
  EXPECT_EQ(DosHostPaths(dos).HostPathOf("D:\\TESSAL~2\\FONT.LCF"), (folder / "tessalum-aaa" / "FONT.LCF").string());
}

// Whatever the Linux file system, a path's DOS view is 8.3 per component; a name the program gives
// finds the Linux file whatever its case.
TEST_F(DosKernelTest, SearchesShowDosNames) {
  Write("Quarterly Report.final.doc", "q");
  Write("small.txt", "s");
  DosFindData found;
  // The hidden bit in the mask adds hidden files to the ordinary ones and does not limit the
  // search to them. Results follow the byte order of the Linux names, so "Q" comes before "s".
  ASSERT_FALSE(dos.FindFirst("D:\\*.*", dos_attr::kHidden, found).carry);
  EXPECT_EQ(found.Found().name, "QUARTE~1.DOC");
  ASSERT_FALSE(dos.FindNext(found).carry);
  EXPECT_EQ(found.Found().name, "SMALL.TXT");
  EXPECT_EQ(found.Found().size, 1u);
  EXPECT_EQ(found.Found().attributes, dos_attr::kArchive);
  const DosResult end = dos.FindNext(found);
  EXPECT_TRUE(end.carry);
  EXPECT_EQ(end.value, dos_code::kNoMoreFiles);
}

// A Linux path is shown under the drive whose root holds it, the deepest root winning over C: (the
// Linux root), and every component as a listing shows it; the name given back opens the file.
TEST_F(DosKernelTest, HostPathsGetTheirDosNames) {
  std::filesystem::create_directory(folder / "Font Collection");
  Write("Font Collection/double line.lcf", "font");
  Write("FONTS.LCF", "font");
  const std::string root = folder.string();
  // Covers existing and missing entries alike: fonts.lcf resolves to the FONTS.LCF on disk,
  // new.lcf only gets its upper-case form, and "brand new font.lcf" gets the alias BRANDN~1.LCF
  // although no such file exists. Dots and doubled slashes vanish before naming, and an empty path
  // has no name.
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
      {root, "D:\\"},
      {root + "/", "D:\\"},
      {root + "/fonts.lcf", "D:\\FONTS.LCF"},
      {root + "/Font Collection/double line.lcf", "D:\\FONTCO~1\\DOUBLE~1.LCF"},
      {root + "/./Font Collection/../Font Collection//double line.lcf", "D:\\FONTCO~1\\DOUBLE~1.LCF"},
      {root + "/new.lcf", "D:\\NEW.LCF"},
      {root + "/brand new font.lcf", "D:\\BRANDN~1.LCF"},
      {root + "/Font Collection/..", "D:\\"},
      {"/", "C:\\"},
      {"", std::nullopt},
  };
  for (const auto& [host, dosName] : cases) EXPECT_EQ(DosHostPaths(dos).DosNameOf(host), dosName) << host;
  for (const char* name : {"D:\\FONTCO~1\\DOUBLE~1.LCF", "D:\\FONTS.LCF"}) {
    const DosResult opened = dos.Open(name, 0);
    ASSERT_FALSE(opened.carry) << name;
    char bytes[4] = {};
    EXPECT_EQ(dos.Read(static_cast<uint16_t>(opened.value), bytes, 4).value, 4u) << name;
    EXPECT_EQ(std::string(bytes, 4), "font") << name;
    dos.Close(static_cast<uint16_t>(opened.value));
  }
}

TEST_F(DosKernelTest, RelativeHostPathsStartAtTheWorkingDirectory) {
  std::filesystem::create_directory(folder / "Fonts");
  // With a null buffer glibc's getcwd allocates the string, which the caller must free. The copy
  // is kept because the working directory belongs to the whole process.
  char* cwd = getcwd(nullptr, 0);
  const std::string before = cwd != nullptr ? cwd : "/";
  std::free(cwd);
  ASSERT_EQ(chdir((folder / "Fonts").c_str()), 0);
  EXPECT_EQ(DosHostPaths(dos).DosNameOf("double.lcf"), "D:\\FONTS\\DOUBLE.LCF");
  EXPECT_EQ(DosHostPaths(dos).DosNameOf("../Fonts/./double.lcf"), "D:\\FONTS\\DOUBLE.LCF");
  EXPECT_EQ(DosHostPaths(dos).DosNameOf(".."), "D:\\");
  // Goes back before the fixture removes the folder; otherwise later tests would run in a deleted
  // directory. The checks above are EXPECTs, so a failed one still reaches this line.
  ASSERT_EQ(chdir(before.c_str()), 0);
}

TEST_F(DosKernelTest, HostPathOutsideEveryDriveHasNoDosName) {
  // Drive C holds the Linux root and so covers every absolute path; only without it can a path lie
  // outside all drives.
  dos.UnmapDrive('C');
  EXPECT_EQ(DosHostPaths(dos).DosNameOf("/etc/passwd"), std::nullopt);
  // A drive root must match up to a whole path component, not just as a string prefix.
  EXPECT_EQ(DosHostPaths(dos).DosNameOf(folder.string() + "-beside/A.LCF"), std::nullopt) << "a name that only starts alike";
  EXPECT_EQ(DosHostPaths(dos).DosNameOf(folder.string() + "/A.LCF"), "D:\\A.LCF");
}

}  // namespace
}  // namespace tessalum
