// Saving the store to the panel's font file: the three checks and their notices in order (the
// floppy probe always first), the full name, the blinking indicator, the overwrite question, the
// backup that keeps the old version with its date and time, and failures that are reported and
// leave the old file and an older backup as they were, with no scratch file behind, after which the
// next save goes through.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "console/delay.h"
#include "dos/dos_error.h"
#include "font/font_file_names.h"
#include "panel/font_file_saving.h"
#include "tests/font/font_file_rig.h"

namespace tessalum::test::fontfiles {
namespace {

constexpr time_t kOldTime = 981'173'106;  // 3 February 2001, an even second

class SaveFontFileTest : public ::testing::Test {
 protected:
  SaveFontFileTest() {
    rig.program.file.currentPath = "C:\\";
    rig.program.file.currentFileName = "FONT.LCF";
    rig.program.file.freeBytes = 1'000'000;
    rig.Store() = SampleStore();
  }
  // A floppy drive A: over a folder of its own.
  void MapFloppy() { rig.pc.dos.MapDrive('A', floppy.Path().string()); }
  void Save() {
    rig.host.pauses.clear();
    SaveFontFile(rig.App(), rig.Store(), saved_);
    EXPECT_EQ(rig.pc.dos.OpenHandleCount(), 0u);
  }
  // An older font saved as FONT.LCF, dated in the past.
  std::string OldFont() {
    const std::string old = ExpectedFontFile(SampleStore(3));
    rig.WriteFile("FONT.LCF", old);
    rig.SetModifiedTime("FONT.LCF", kOldTime);
    return old;
  }

  FontRig rig;
  TempFolder floppy;
  SavedFont saved_;
};

TEST_F(SaveFontFileTest, NewFileIsWrittenWithoutQuestionOrBackup) {
  Save();
  EXPECT_EQ(rig.ReadFile("FONT.LCF"), ExpectedFontFile(rig.Store()));
  EXPECT_TRUE(rig.Notices().empty());
  EXPECT_EQ(rig.EntryCount(), 1u) << "no backup and no scratch file";
}

TEST_F(SaveFontFileTest, SavingIndicatorBlinksOverTheLabelThenTheLabelReturns) {
  Save();
  const auto saving = std::find_if(rig.host.pauses.begin(), rig.host.pauses.end(),
                                   [](const auto& pause) { return pause.nanos == DelayNanos(kSavingDelay); });
  ASSERT_NE(saving, rig.host.pauses.end());
  EXPECT_EQ(TextOf(saving->screen, 19, 37, 9), "  SAVING ");
  for (int column = 37; column <= 45; ++column) EXPECT_EQ(AttrOf(saving->screen, 19, column), 0xBF) << column;
  EXPECT_EQ(TextOf(saving->screen, 19, 46, 3), " : ") << "the rest of the label stays";
  EXPECT_EQ(rig.Text(19, 37, 12), "File name : ");
  for (int column = 37; column <= 47; ++column) EXPECT_EQ(rig.Attr(19, column), 0x30) << column;
}

TEST_F(SaveFontFileTest, PreconditionsShowOneNoticeInOrder) {
  struct Case {
    const char* label;
    bool emptyStore;
    int32_t freeBytes;
    bool floppyProtected;
    std::vector<std::string> notices;
    bool saved;
  };
  const std::vector<Case> cases = {
      {"NothingStored", true, 1'000'000, false, {FirstLine(NoticeCode::kNoSavedCharacters)}, false},
      {"ExactlyTheLimit", false, 36'000, false, {FirstLine(NoticeCode::kDiskFull)}, false},
      {"OneByteMore", false, 36'001, false, {}, true},
      {"WriteProtectedFloppy", false, 1'000'000, true, {FirstLine(NoticeCode::kWriteProtected)}, false},
      {"EverythingWrongShowsOnlyTheFirst", true, 0, true, {FirstLine(NoticeCode::kNoSavedCharacters)}, false},
      {"NoRoomOnAProtectedFloppy", false, 0, true, {FirstLine(NoticeCode::kDiskFull)}, false},
  };
  MapFloppy();
  rig.program.file.currentPath = "A:\\";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::filesystem::remove(floppy.Path() / "FONT.LCF");
    rig.Store() = c.emptyStore ? FontStore{} : SampleStore();
    rig.program.file.freeBytes = c.freeBytes;
    rig.pc.dos.Faults().SetWriteProtected('A', c.floppyProtected);
    Save();
    EXPECT_EQ(rig.Notices(), c.notices);
    EXPECT_EQ(std::filesystem::exists(floppy.Path() / "FONT.LCF"), c.saved);
  }
}

// The probe runs before the checks, so its error number is what an early refusal leaves.
TEST_F(SaveFontFileTest, FloppyIsProbedEvenWhenNothingIsStored) {
  MapFloppy();
  rig.pc.dos.Faults().SetNotReady('A', true);
  rig.program.file.currentPath = "a:\\";
  rig.program.file.freeBytes = 0;
  rig.Store() = FontStore{};
  Save();
  EXPECT_EQ(rig.Notices(), std::vector<std::string>{FirstLine(NoticeCode::kNoSavedCharacters)});
  EXPECT_EQ(GetErrorNumber(rig.dos), dos_error::kDriveNotReady);
}

TEST_F(SaveFontFileTest, WritableFloppyLeavesNoProbeFile) {
  MapFloppy();
  rig.program.file.currentPath = "A:\\";
  Save();
  EXPECT_TRUE(rig.Notices().empty());
  EXPECT_EQ(rig.EntryCount(), 0u) << "nothing lands on drive C:";
  std::ifstream in(floppy.Path() / "FONT.LCF", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), ExpectedFontFile(rig.Store()));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(floppy.Path()), {}), 1);
}

// Drive C: is never probed: its write protection shows at the write, as a failed save.
TEST_F(SaveFontFileTest, OtherDrivesAreNeverProbed) {
  rig.pc.dos.Faults().SetWriteProtected('C', true);
  Save();
  EXPECT_EQ(rig.Notices(), std::vector<std::string>{FirstLine(NoticeCode::kSaveFailed)});
  rig.pc.dos.Faults().SetWriteProtected('C', false);
  EXPECT_EQ(rig.EntryCount(), 0u);
}

TEST_F(SaveFontFileTest, FullNameHasOneBackslash) {
  MapFloppy();
  std::filesystem::create_directories(rig.HostPath("FONTS"));
  const std::vector<std::tuple<std::string, std::string, std::filesystem::path>> cases = {
      {"A:\\", "FONT.LCF", floppy.Path() / "FONT.LCF"},
      {"C:\\FONTS", "FONT.LCF", rig.HostPath("FONTS/FONT.LCF")},
      {"C:\\FONTS   ", "BANNER.LCF  ", rig.HostPath("FONTS/BANNER.LCF")},
  };
  for (const auto& [path, name, where] : cases) {
    SCOPED_TRACE(path + name);
    rig.program.file.currentPath = path;
    rig.program.file.currentFileName = name;
    Save();
    EXPECT_TRUE(rig.Notices().empty());
    EXPECT_TRUE(std::filesystem::exists(where));
  }
}

TEST_F(SaveFontFileTest, SavingTwiceKeepsTheFirstVersionInTheBackup) {
  const FontStore first = rig.Store();
  Save();
  rig.SetModifiedTime("FONT.LCF", kOldTime);
  rig.Store() = SampleStore(2);
  rig.host.Key('y');
  Save();
  EXPECT_EQ(rig.host.ScriptLeft(), 0u) << "the question took the answer";
  EXPECT_TRUE(rig.Notices().empty()) << "a Yes closes the question at once";
  EXPECT_EQ(rig.ReadFile("FONT.LCF"), ExpectedFontFile(rig.Store()));
  EXPECT_EQ(rig.ReadFile("FONT.BAK"), ExpectedFontFile(first));
  EXPECT_EQ(rig.ModifiedTime("FONT.BAK"), kOldTime) << "the backup keeps the old date and time";
  EXPECT_EQ(rig.EntryCount(), 2u);
}

// A new backup takes the font file's permission bits, owner and group (as far as the process may
// give them) before any of the old font is copied into it; a backup replacing an older one keeps the
// older one's, as every file taking another's place does. The saved font keeps its own.
TEST_F(SaveFontFileTest, BackupTakesTheFontFilesPermissionsAndOwner) {
  const bool mayChown = geteuid() == 0;
  struct Case {
    mode_t font;
    uid_t owner;  // given only when the process may
    gid_t group;
    std::optional<mode_t> olderBackup;
  };
  const std::vector<Case> cases = {
      {0600, 65534, 65534, std::nullopt},
      {0640, 0, 65534, std::nullopt},
      {0664, 65534, 0, std::nullopt},
      {0755, 0, 0, std::nullopt},
      {0600, 65534, 65534, 0640},
  };
  const auto statOf = [&](const char* name) {
    struct stat info {};
    EXPECT_EQ(stat(rig.HostPath(name).c_str(), &info), 0) << name;
    return info;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::oct << c.font << (c.olderBackup ? " over an older backup" : ""));
    std::filesystem::remove_all(rig.driveC.Path());
    std::filesystem::create_directories(rig.driveC.Path());
    const std::string old = OldFont();
    chmod(rig.HostPath("FONT.LCF").c_str(), c.font);
    if (mayChown) {
      ASSERT_EQ(chown(rig.HostPath("FONT.LCF").c_str(), c.owner, c.group), 0);
    }
    if (c.olderBackup) {
      rig.WriteFile("FONT.BAK", "older");
      chmod(rig.HostPath("FONT.BAK").c_str(), *c.olderBackup);
    }
    const struct stat font = statOf("FONT.LCF");
    const struct stat expectedBackup = c.olderBackup ? statOf("FONT.BAK") : font;
    rig.host.Key('Y');
    Save();
    EXPECT_TRUE(rig.Notices().empty());
    EXPECT_TRUE(SameBytes(rig.ReadFile("FONT.BAK"), old));
    const struct stat backup = statOf("FONT.BAK");
    EXPECT_EQ(backup.st_mode & 07777, expectedBackup.st_mode & 07777);
    EXPECT_EQ(backup.st_uid, expectedBackup.st_uid);
    EXPECT_EQ(backup.st_gid, expectedBackup.st_gid);
    const struct stat saved = statOf("FONT.LCF");
    EXPECT_EQ(saved.st_mode & 07777, c.font);
    EXPECT_EQ(saved.st_uid, font.st_uid);
    EXPECT_EQ(saved.st_gid, font.st_gid);
  }
}

TEST_F(SaveFontFileTest, OverwriteAnsweredNoLeavesTheFileAndMakesNoBackup) {
  const std::string old = OldFont();
  for (uint8_t answer : {uint8_t{'n'}, uint8_t{27}}) {
    SCOPED_TRACE(answer);
    rig.host.Key(answer);
    Save();
    EXPECT_EQ(rig.ReadFile("FONT.LCF"), old);
    EXPECT_EQ(rig.ModifiedTime("FONT.LCF"), kOldTime);
    EXPECT_FALSE(rig.Exists("FONT.BAK"));
    EXPECT_EQ(rig.EntryCount(), 1u);
    EXPECT_EQ(rig.Notices(), std::vector<std::string>{FirstLine(NoticeCode::kFileExists)});
    ASSERT_FALSE(rig.host.pauses.empty());
    EXPECT_EQ(TextOf(rig.host.pauses.back().screen, 20, 41, 29), std::string(kAbortLine));
  }
}

// Every failure shows its notice; the old font and the backup beside it stay as they were (or, once
// the backup step is complete, the backup holds the old font), and no scratch file is left. With
// the fault gone, the next save goes through.
TEST_F(SaveFontFileTest, FailuresAreReportedAndLoseNothing) {
  struct Case {
    const char* label;
    bool existing;  // an old font and an older backup are there
    std::function<void(FontRig&)> fault;
    NoticeCode code;
    bool backupMade;
  };
  const auto readOnly = [](const char* name) {
    return [name](FontRig& r) { chmod(r.HostPath(name).c_str(), 0444); };
  };
  const std::vector<Case> cases = {
      {"DiskFullAtTheBackup", true, [](FontRig& r) { r.pc.dos.Faults().SetDiskFullAfter('C', 1000); },
       NoticeCode::kDiskFull, false},
      {"DiskFullAtTheFont", true, [](FontRig& r) { r.pc.dos.Faults().SetDiskFullAfter('C', 35112 + 1000); },
       NoticeCode::kDiskFull, true},
      {"DiskFullAtANewFont", false, [](FontRig& r) { r.pc.dos.Faults().SetDiskFullAfter('C', 1000); },
       NoticeCode::kDiskFull, false},
      // The first create is the backup's scratch file (0x5B, never opening an existing name).
      {"ReadOnlyFolderAtTheBackup", true,
       [](FontRig& r) { r.pc.dos.Faults().InjectFault({0x5B, dos_code::kAccessDenied, 0, std::nullopt}); },
       NoticeCode::kBackupFailed, false},
      {"ReadOnlyFolderAtTheBackupCopy", true,
       [](FontRig& r) { r.pc.dos.Faults().InjectFault({0x3C, dos_code::kAccessDenied, 0, std::nullopt}); },
       NoticeCode::kBackupFailed, false},
      {"ReadOnlyFolderAtANewFont", false,
       [](FontRig& r) { r.pc.dos.Faults().InjectFault({0x5B, dos_code::kAccessDenied, 0, std::nullopt}); },
       NoticeCode::kSaveFailed, false},
      {"OldFontUnreadable", true,
       [](FontRig& r) { r.pc.dos.Faults().InjectFault({0x3D, dos_code::kAccessDenied, 0, std::nullopt}); },
       NoticeCode::kBackupFailed, false},
      {"ReadOnlyOldFont", true, readOnly("FONT.LCF"), NoticeCode::kSaveFailed, true},
      {"ReadOnlyBackup", true, readOnly("FONT.BAK"), NoticeCode::kBackupFailed, false},
      {"BackupWriteFails", true,
       [](FontRig& r) { r.pc.dos.Faults().InjectFault({0x40, 0, 0, critical_code::kGeneralFailure}); },
       NoticeCode::kBackupFailed, false},
      {"FontWriteFails", false,
       [](FontRig& r) { r.pc.dos.Faults().InjectFault({0x40, 0, 0, critical_code::kGeneralFailure}); },
       NoticeCode::kSaveFailed, false},
      // Each file is committed to the disk before it takes its name: the backup's commit first.
      {"BackupCommitFails", true,
       [](FontRig& r) { r.pc.dos.Faults().InjectFault({0x68, 0, 0, critical_code::kGeneralFailure}); },
       NoticeCode::kBackupFailed, false},
      {"FontCommitFails", true,
       [](FontRig& r) {
         DosFault fontCommitFails{0x68, 0, 0, critical_code::kGeneralFailure};
         fontCommitFails.passFirst = 1;  // the backup's
         r.pc.dos.Faults().InjectFault(fontCommitFails);
       },
       NoticeCode::kSaveFailed, true},
      {"NewFontCommitFails", false,
       [](FontRig& r) { r.pc.dos.Faults().InjectFault({0x68, 0, 0, critical_code::kGeneralFailure}); },
       NoticeCode::kSaveFailed, false},
      // The first rename is the finished backup's.
      {"BackupRenameFails", true,
       [](FontRig& r) { r.pc.dos.Faults().InjectFault({0x56, dos_code::kAccessDenied, 0, std::nullopt}); },
       NoticeCode::kBackupFailed, false},
      {"RenameFails", true,
       [](FontRig& r) {
         DosFault fontRenameFails{0x56, dos_code::kAccessDenied, 0, std::nullopt};
         fontRenameFails.passFirst = 1;  // the backup's
         r.pc.dos.Faults().InjectFault(fontRenameFails);
       },
       NoticeCode::kSaveFailed, true},
  };
  const std::string older = ExpectedFontFile(SampleStore(4));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::filesystem::remove_all(rig.driveC.Path());
    std::filesystem::create_directories(rig.driveC.Path());
    const std::string old = c.existing ? OldFont() : std::string();
    if (c.existing) rig.WriteFile("FONT.BAK", older);
    c.fault(rig);
    if (c.existing) rig.host.Key('Y');
    Save();
    rig.pc.dos.Faults().SetDiskFullAfter('C', std::nullopt);
    EXPECT_EQ(rig.Notices(), std::vector<std::string>{FirstLine(c.code)});
    EXPECT_TRUE(SameBytes(rig.ReadFile("FONT.LCF"), old));
    EXPECT_EQ(rig.Exists("FONT.BAK"), c.existing);
    if (c.existing) {
      EXPECT_TRUE(SameBytes(rig.ReadFile("FONT.BAK"), c.backupMade ? old : older));
    }
    EXPECT_FALSE(rig.Exists("FONT.$$$"));
    EXPECT_EQ(rig.Text(19, 37, 12), "File name : ");

    for (const char* name : {"FONT.LCF", "FONT.BAK"})
      if (rig.Exists(name)) chmod(rig.HostPath(name).c_str(), 0644);
    if (c.existing) rig.host.Key('Y');
    Save();
    EXPECT_TRUE(rig.Notices().empty()) << "the next save";
    EXPECT_TRUE(SameBytes(rig.ReadFile("FONT.LCF"), ExpectedFontFile(rig.Store())));
    if (c.existing) {
      EXPECT_TRUE(SameBytes(rig.ReadFile("FONT.BAK"), old));
    }
    EXPECT_EQ(rig.EntryCount(), c.existing ? 2u : 1u);
  }
}

// The backup and the font each reach the disk before they take their names, and the folder is put
// on the disk after each rename, so a power cut after the notice leaves the new font or the old one.
TEST_F(SaveFontFileTest, TheFolderIsOnTheDiskAfterEachRename) {
  OldFont();
  const uint64_t before = rig.pc.dos.FolderSyncs();
  rig.host.Key('Y');
  Save();
  EXPECT_TRUE(rig.Notices().empty());
  EXPECT_EQ(rig.pc.dos.FolderSyncs() - before, 2u) << "the backup's rename and the font's";
}

// Saving beside many files reads their folder not at all: each name the save needs is looked up on
// its own, and a name none of whose forms is there needs no listing; a file made from outside is
// seen all the same.
TEST_F(SaveFontFileTest, ASaveBesideManyFilesReadsNoFolder) {
  for (int i = 0; i < 3000; ++i) rig.WriteFile("F" + std::to_string(i) + ".LCF", "x");
  uint64_t before = rig.pc.dos.FolderReads();
  Save();
  EXPECT_TRUE(rig.Notices().empty());
  EXPECT_EQ(rig.pc.dos.FolderReads() - before, 0u) << "the first save";

  before = rig.pc.dos.FolderReads();
  rig.host.Key('Y');
  Save();
  EXPECT_TRUE(rig.Notices().empty());
  EXPECT_EQ(rig.pc.dos.FolderReads() - before, 0u) << "the second save";
  EXPECT_TRUE(rig.Exists("FONT.BAK"));
  EXPECT_FALSE(rig.Exists("FONT.$$$"));

  // A scratch name that appears from outside, in lower case, is found and left alone: the save
  // goes through another scratch name. (The folder's time must have moved on: a change within the
  // same tick of it as the kernel's own is seen only at the folder's next change.)
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  rig.WriteFile("font.$$$", "stale");
  rig.host.Key('Y');
  Save();
  EXPECT_TRUE(rig.Notices().empty());
  EXPECT_EQ(rig.ReadFile("font.$$$"), "stale");
  EXPECT_FALSE(rig.Exists("FONT.$00"));
  EXPECT_TRUE(SameBytes(rig.ReadFile("FONT.LCF"), ExpectedFontFile(rig.Store())));
}

// A backup that cannot be made whole leaves the backup there was: never a part of a copy under the
// backup's name, also when the disk fails so that the part cannot even be deleted.
TEST_F(SaveFontFileTest, FailedBackupKeepsTheOldBackupWhole) {
  DosFault secondWriteFails{0x40, 0, 0, critical_code::kGeneralFailure};
  secondWriteFails.passFirst = 2;
  struct Case {
    const char* label;
    std::function<void(FontRig&)> fault;
    NoticeCode code;
    bool scratchLeft;
  };
  const std::vector<Case> cases = {
      {"CopyFailsAndItsDeletesToo",
       [&](FontRig& r) {
         r.pc.dos.Faults().InjectFault(secondWriteFails);
         // The copy's own delete of its part, then the save's delete of the scratch file.
         r.pc.dos.Faults().InjectFault({0x41, 0, 0, critical_code::kGeneralFailure});
         r.pc.dos.Faults().InjectFault({0x41, 0, 0, critical_code::kGeneralFailure});
       },
       NoticeCode::kBackupFailed, true},
      {"CopyFailsAndItsCloseToo",
       [&](FontRig& r) {
         r.pc.dos.Faults().InjectFault(secondWriteFails);
         r.pc.dos.Faults().InjectFault({0x3E, dos_code::kAccessDenied, 0, std::nullopt});
       },
       NoticeCode::kBackupFailed, false},
      {"CopyCannotTakeTheBackupsPlace",
       [](FontRig& r) { r.pc.dos.Faults().InjectFault({0x56, dos_code::kAccessDenied, 0, std::nullopt}); },
       NoticeCode::kBackupFailed, false},
      {"DiskFullAtTheBackup", [](FontRig& r) { r.pc.dos.Faults().SetDiskFullAfter('C', 5000); }, NoticeCode::kDiskFull, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::filesystem::remove_all(rig.driveC.Path());
    std::filesystem::create_directories(rig.driveC.Path());
    const std::string old = OldFont();
    const std::string older = ExpectedFontFile(SampleStore(4));
    rig.WriteFile("FONT.BAK", older);
    c.fault(rig);
    rig.host.Key('Y');
    Save();
    rig.pc.dos.Faults().SetDiskFullAfter('C', std::nullopt);
    EXPECT_EQ(rig.Notices(), std::vector<std::string>{FirstLine(c.code)});
    EXPECT_EQ(rig.ReadFile("FONT.LCF"), old);
    EXPECT_EQ(rig.ReadFile("FONT.BAK"), older);
    EXPECT_EQ(rig.Exists("FONT.$$$"), c.scratchLeft);
  }
}

// A name a scratch file would take is never written through: a link planted there (to a file
// outside the folder, or to the font itself) and a file of the user's stay exactly as they were, and
// the save goes through the next scratch name, for the backup's copy and for the font alike.
TEST_F(SaveFontFileTest, PlantedScratchNamesAreLeftAloneAndTheSaveIsDone) {
  struct Case {
    const char* label;
    bool existing;      // an old font is there, so a backup is made too
    const char* taken;  // the scratch names that something stands under
    bool links;         // links to the victim; otherwise files of the user's
    bool toTheFont;     // the links lead to the old font instead
  };
  const std::vector<Case> cases = {
      {"LinkAtTheScratchName", true, "FONT.$$$", true, false},
      {"LinkToTheFontAtTheScratchName", true, "FONT.$$$", true, true},
      {"LinkAtANewFontsScratchName", false, "FONT.$$$", true, false},
      {"LinksAtTwoScratchNames", true, "FONT.$$$ FONT.$00", true, false},
      {"UsersFileAtTheScratchName", true, "FONT.$$$", false, false},
      {"UsersFileAtANewFontsScratchName", false, "FONT.$$$", false, false},
  };
  TempFolder outside;
  const std::filesystem::path victim = outside.Path() / "victim.txt";
  const std::string victimText = "not a font";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::filesystem::remove_all(rig.driveC.Path());
    std::filesystem::create_directories(rig.driveC.Path());
    std::ofstream(victim, std::ios::binary) << victimText;
    const std::string old = c.existing ? OldFont() : std::string();
    std::vector<std::string> taken;
    for (std::size_t start = 0; start < std::string(c.taken).size();) {
      const std::string names = c.taken;
      const std::size_t end = std::min(names.find(' ', start), names.size());
      taken.push_back(names.substr(start, end - start));
      start = end + 1;
    }
    const std::filesystem::path linkTarget = c.toTheFont ? std::filesystem::path(rig.HostPath("FONT.LCF")) : victim;
    for (const std::string& name : taken) {
      if (c.links) {
        std::filesystem::create_symlink(linkTarget, rig.HostPath(name));
      } else {
        rig.WriteFile(name, "the user's " + name);
      }
    }
    if (c.existing) rig.host.Key('Y');
    Save();
    EXPECT_TRUE(rig.Notices().empty());
    EXPECT_TRUE(SameBytes(rig.ReadFile("FONT.LCF"), ExpectedFontFile(rig.Store())));
    EXPECT_FALSE(std::filesystem::is_symlink(rig.HostPath("FONT.LCF")));
    if (c.existing) {
      EXPECT_TRUE(SameBytes(rig.ReadFile("FONT.BAK"), old));
      EXPECT_FALSE(std::filesystem::is_symlink(rig.HostPath("FONT.BAK")));
    }
    std::ifstream in(victim, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), victimText);
    for (const std::string& name : taken) {
      if (c.links) {
        EXPECT_TRUE(std::filesystem::is_symlink(rig.HostPath(name))) << name;
        EXPECT_EQ(std::filesystem::read_symlink(rig.HostPath(name)), linkTarget) << name;
      } else {
        EXPECT_EQ(rig.ReadFile(name), "the user's " + name);
      }
    }
    EXPECT_EQ(rig.EntryCount(), taken.size() + (c.existing ? 2u : 1u)) << "no scratch file is left";
  }
}

// With a file of the user's under every scratch name the save fails and says so, and every one of
// those files, the old font and the older backup stay as they were.
TEST_F(SaveFontFileTest, EveryScratchNameTakenFailsTheSaveAndTouchesNothing) {
  for (const bool existing : {false, true}) {
    SCOPED_TRACE(existing ? "an old font" : "a new font");
    std::filesystem::remove_all(rig.driveC.Path());
    std::filesystem::create_directories(rig.driveC.Path());
    const std::string old = existing ? OldFont() : std::string();
    if (existing) rig.WriteFile("FONT.BAK", "older");
    for (int number = 0; number < kScratchNames; ++number) {
      rig.WriteFile(ScratchFileName("FONT.LCF", number), "the user's");
    }
    if (existing) rig.host.Key('Y');
    Save();
    EXPECT_EQ(rig.Notices(),
              std::vector<std::string>{FirstLine(existing ? NoticeCode::kBackupFailed : NoticeCode::kSaveFailed)});
    EXPECT_EQ(rig.Exists("FONT.LCF"), existing);
    if (existing) {
      EXPECT_EQ(rig.ReadFile("FONT.LCF"), old);
      EXPECT_EQ(rig.ReadFile("FONT.BAK"), "older");
    }
    for (int number = 0; number < kScratchNames; ++number) {
      EXPECT_EQ(rig.ReadFile(ScratchFileName("FONT.LCF", number)), "the user's") << number;
    }
    EXPECT_EQ(rig.EntryCount(), kScratchNames + (existing ? 2u : 0u));
  }
}

TEST_F(SaveFontFileTest, FontFileReplacedByAFolderIsNotSaved) {
  std::filesystem::create_directories(rig.HostPath("FONT.LCF/INSIDE"));
  Save();
  EXPECT_EQ(rig.Notices(), std::vector<std::string>{FirstLine(NoticeCode::kSaveFailed)});
  EXPECT_TRUE(std::filesystem::is_directory(rig.HostPath("FONT.LCF/INSIDE")));
  EXPECT_FALSE(rig.Exists("FONT.$$$"));
  EXPECT_EQ(rig.EntryCount(), 1u);
}

}  // namespace
}  // namespace tessalum::test::fontfiles
