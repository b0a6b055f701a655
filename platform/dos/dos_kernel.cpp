// The DOS kernel stand-in: each interrupt 0x21 function over the drive map, the handle table and the
// POSIX file calls, with critical errors raised through the interrupt 0x24 vector.
#include "platform/dos/dos_kernel.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/dos/dos_directory_view.h"
#include "platform/dos/dos_drive_map.h"
#include "platform/dos/dos_errno.h"
#include "platform/dos/dos_handle_table.h"
#include "platform/dos/dos_host_paths.h"
#include "platform/dos/dos_name_rules.h"
#include "platform/dos/dos_target.h"
#include "platform/dos/dos_time.h"
#include "platform/dos/dos_wildcard.h"

namespace tessalum {

namespace {

// How often a call is tried again when the critical-error handler keeps answering retry.
constexpr int kRetryLimit = 64;
// Lies outside the indexes 0 to 25 that letters give, so it cannot be mistaken for a drive.
constexpr uint8_t kNoDrive = 0xFF;

// Takes either case: 'c' and 'C' both give 2, while a digit or a sign gives kNoDrive, which
// MapDrive and UnmapDrive answer by doing nothing.
uint8_t DriveIndexOfLetter(char letter) {
  const char upper = DosUpper(std::string_view(&letter, 1))[0];
  return upper >= 'A' && upper <= 'Z' ? static_cast<uint8_t>(upper - 'A') : kNoDrive;
}

// The last component of a Linux path.
std::string BaseName(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsReadOnly(const std::string& path, const struct stat& info) { return IsDosReadOnly(AT_FDCWD, path, info); }

// Whatever is not a directory shows the archive bit. Read-only and hidden have no stored bit here:
// they are worked out afresh from the file's metadata and from its real name, not from the name
// the program gave.
uint16_t AttributesOf(const DosTarget& target) {
  uint16_t attributes = target.IsDirectory() ? dos_attr::kDirectory : dos_attr::kArchive;
  if (IsReadOnly(target.hostPath, target.info)) attributes |= dos_attr::kReadOnly;
  if (IsDosHidden(target.realName)) attributes |= dos_attr::kHidden;
  return attributes;
}

// A file open through a handle cannot be emptied or deleted by name (a sharing violation).
bool OpenElsewhere(const DosHandleTable& handles, const DosTarget& target) {
  // Compares device and inode rather than names, so a file opened under one hard link also counts
  // as open under another.
  return target.exists && handles.IsOpen(target.info.st_dev, target.info.st_ino);
}

// Asks the descriptor and not the name, so the identity is that of the file really opened even if
// the name has since been given to another. OpenElsewhere depends on these two fields.
void SetIdentity(DosOpenFile& file) {
  struct stat info {};
  if (fstat(file.fd, &info) == 0) {
    file.device = info.st_dev;
    file.inode = info.st_ino;
  }
}

// The mask keeps the permission, set-ID and sticky bits and drops the file type: 0100644 becomes
// 0644.
DosExtendedAttributes ExtendedAttributesOf(const struct stat& info) {
  return {static_cast<uint32_t>(info.st_mode & 07777), info.st_uid, info.st_gid};
}

// A regular file by its name, never followed through a link, or by its open descriptor.
struct FileByName {
  // Only a reference, so the string must outlive this object; Rename uses it within a single
  // statement.
  const std::string& path;
  int Stat(struct stat& info) const { return ::lstat(path.c_str(), &info); }
  int Chown(uid_t owner, gid_t group) const { return ::chown(path.c_str(), owner, group); }
  int Chmod(mode_t mode) const { return ::chmod(path.c_str(), mode); }
};
struct FileByDescriptor {
  int fd;
  int Stat(struct stat& info) const { return ::fstat(fd, &info); }
  int Chown(uid_t owner, gid_t group) const { return ::fchown(fd, owner, group); }
  int Chmod(mode_t mode) const { return ::fchmod(fd, mode); }
};

// Gives the file the owner and group as far as this process may (the group alone when the owner
// cannot be), as an editor's save keeps them, then the permission bits: after the owner, as a change
// of owner clears the set-user-ID and set-group-ID bits. A set-ID bit goes only with the owner or
// group it names, so that another's set-user-ID program never becomes one that runs as this user.
template <class File>
void GiveExtendedAttributes(const File& file, const DosExtendedAttributes& attributes) {
  struct stat own {};
  // Anything but a regular file is left untouched, as is a file that cannot be examined.
  if (file.Stat(own) != 0 || !S_ISREG(own.st_mode)) return;
  if (own.st_uid != attributes.owner || own.st_gid != attributes.group) {
    // An ordinary user may not give a file away, so the first call often fails; an owner of -1
    // tells chown to leave the owner alone and change just the group.
    if (file.Chown(attributes.owner, attributes.group) != 0) file.Chown(static_cast<uid_t>(-1), attributes.group);
    // Looks again, because either call may have failed: the tests below must compare with the
    // owner and group the file really has now. With mode 04755 and an owner that could not be
    // given, the file ends with 0755.
    if (file.Stat(own) != 0) return;
  }
  mode_t mode = attributes.mode;
  if (own.st_uid != attributes.owner) mode &= ~static_cast<mode_t>(S_ISUID);
  if (own.st_gid != attributes.group) mode &= ~static_cast<mode_t>(S_ISGID);
  file.Chmod(mode);
}

}  // namespace

// Drive index 2 is C, mapped to the whole Linux tree and made current, so a kernel has a usable
// drive before any MapDrive.
DosKernel::DosKernel() : drives_(std::make_unique<DosDriveMap>()), handles_(std::make_unique<DosHandleTable>()) {
  drives_->Map(2, "/");
  drives_->SetCurrent(2);
  // Drive C starts in the process's working directory when DOS can show it.
  if (char* cwd = getcwd(nullptr, 0)) {
    // As the root of C is "/", every component of the working directory lies below it, and the
    // list can serve as the drive's current directory unchanged.
    std::vector<std::string> real = HostPathComponents(cwd);
    free(cwd);
    std::string view = drives_->ViewOf(2, real);
    // A view too long for DOS is passed over, and C keeps the current directory that Map gave it.
    // The real components and their view are set together, as GetCurrentDirectory answers from the
    // view alone while file calls use the components.
    if (view.size() <= DosDriveMap::kCurrentDirectoryLimit) {
      DosDrive& c = *drives_->Drive(2);
      c.current = std::move(real);
      c.currentView = std::move(view);
    }
  }
}

// Defined here because deleting the drive map and handle table through unique_ptr needs their
// complete types, which the includes above provide.
DosKernel::~DosKernel() = default;

uint64_t DosKernel::FolderReads() const { return drives_->FolderReads(); }

// Runs a whole function body again while the critical-error handler answers retry. RaiseCritical
// leaves the wish in retryAsked_, which is cleared before each run so that an old answer cannot
// cause another round. The body runs at most 65 times, the first try and 64 retries, after which
// its last failure is returned. Since everything inside is repeated, the call counter is raised
// outside.
template <class Body>
auto DosKernel::Retrying(Body&& body) -> decltype(body()) {
  for (int attempt = 0;; ++attempt) {
    retryAsked_ = false;
    auto result = body();
    if (!retryAsked_ || attempt >= kRetryLimit) return result;
  }
}

// Records the extended error and returns the plain code. An extendedCode of 0 means both are the
// same; a sharing violation is the case where they differ, as the program gets access denied and
// finds the finer reason through ExtendedError.
DosResult DosKernel::Fail(uint16_t code, uint16_t extendedCode) {
  extendedError_ = DosExtendedError{extendedCode != 0 ? extendedCode : code, 0, 0, 0};
  return DosResult::Error(code);
}

// Sends a failure down one of two ways: with a critical code the handler is asked and may have the
// call retried, without one it is simply recorded and returned.
DosResult DosKernel::Failure(const DosFailure& failure, uint8_t drive, bool writing) {
  if (failure.criticalCode) return RaiseCritical(*failure.criticalCode, drive, writing, failure.extendedCode);
  return Fail(failure.code, failure.extendedCode);
}

DosResult DosKernel::RaiseCritical(uint8_t code, uint8_t drive, bool writing, uint16_t extendedCode) {
  // DOS reports a critical error as extended error 19 + its code, class 11, locus 2 (block device).
  extendedError_ = DosExtendedError{extendedCode != 0 ? extendedCode : static_cast<uint16_t>(19 + code), 11, 4, 2};
  // The extended error is already recorded when the handler runs, so a handler that asks for it
  // sees this error. Any answer other than retry ends as a failed call; on retry the result
  // returned here is thrown away by Retrying unless its limit is reached.
  const CriticalAction action = criticalVector_(CriticalError{code, drive, writing});
  if (action == CriticalAction::kRetry) retryAsked_ = true;
  return DosResult::Error(dos_code::kFailOnCritical);
}

// Raises the fault set for a drive, if there is one. Not ready comes before general failure, and
// both before write protection, which counts only for calls that write. An unmapped drive gives
// nullopt, leaving the caller to report it in its own way.
std::optional<DosResult> DosKernel::DiskFault(uint8_t drive, bool writing) {
  const DosDrive* d = drives_->Drive(drive);
  if (d == nullptr) return std::nullopt;
  const DosDriveFaults& faults = faults_.Drive(drive);
  if (faults.notReady) return RaiseCritical(critical_code::kDriveNotReady, drive, writing);
  if (faults.generalFailure) return RaiseCritical(critical_code::kGeneralFailure, drive, writing);
  if (writing && faults.writeProtected) return RaiseCritical(critical_code::kWriteProtected, drive, writing);
  return std::nullopt;
}

std::optional<DosResult> DosKernel::TakeInjectedFault(uint8_t function) {
  const std::optional<DosFault> fault = faults_.TakeInjected(function);
  if (!fault) return std::nullopt;
  if (fault->criticalCode) {
    // The injected fault is taken before any name or handle is looked at, so no drive is known
    // yet: the handler is told of the current drive and of a read.
    return RaiseCritical(*fault->criticalCode, drives_->Current(), false, fault->extendedCode);
  }
  return Fail(fault->code, fault->extendedCode);
}

// Moves the Linux process to the current drive's directory. MapDrive switches this off for good,
// and from then on the directory exists only in the drive map.
void DosKernel::FollowCurrentDirectory() {
  if (!followWorkingDirectory_) return;
  const uint8_t drive = drives_->Current();
  if (const DosDrive* d = drives_->Drive(drive)) {
    if (chdir(drives_->HostPath(drive, d->current).c_str()) != 0) {
      // The directory went away under the program; DOS keeps its own idea of it.
    }
  }
}

DosResult DosKernel::SelectDrive(uint8_t drive) {
  ++callCount_;
  // A drive that is not mapped is ignored without an error; the answer is the number of drives in
  // either case, so a program finds out by asking for the current drive afterwards.
  if (drives_->Drive(drive) != nullptr && drive != drives_->Current()) {
    drives_->SetCurrent(drive);
    FollowCurrentDirectory();
  }
  return DosResult::Ok(DosDriveMap::kDriveCount);
}

uint8_t DosKernel::CurrentDrive() {
  ++callCount_;
  return drives_->Current();
}

CriticalErrorVector DosKernel::GetCriticalErrorVector() {
  ++callCount_;
  return criticalVector_;
}

void DosKernel::SetCriticalErrorVector(CriticalErrorVector vector) {
  ++callCount_;
  criticalVector_ = vector;
}

DosFreeSpace DosKernel::FreeSpace(uint8_t drive) {
  ++callCount_;
  return Retrying([&]() -> DosFreeSpace {
    // This function has no DosResult to return, so a failure is an empty DosFreeSpace, with the
    // reason kept in the extended error.
    if (InjectedFault(0x36)) return {};
    // DOS counts drives from 1 here and lets 0 mean the current one, so 3 becomes index 2, drive
    // C.
    const uint8_t index = drive == 0 ? drives_->Current() : static_cast<uint8_t>(drive - 1);
    const DosDrive* d = drives_->Drive(index);
    if (d == nullptr) return {};
    if (DiskFault(index, false)) return {};
    // Linux mounts other file systems below the root: measure the one the current directory is on.
    struct statvfs info {};
    if (statvfs(drives_->HostPath(index, d->current).c_str(), &info) != 0 && statvfs(d->root.c_str(), &info) != 0) {
      // The result is dropped on purpose: the call is made for its effects, recording the extended
      // error and letting the handler ask Retrying for another round.
      Failure(DosFailureFromErrno(errno, ErrnoContext::kPath), index, false);
      return {};
    }
    // f_bavail is what an ordinary user may still fill, without the blocks reserved for root, and
    // both counts are in units of f_frsize.
    uint64_t freeBytes = static_cast<uint64_t>(info.f_bavail) * info.f_frsize;
    uint64_t totalBytes = static_cast<uint64_t>(info.f_blocks) * info.f_frsize;
    if (const auto& left = faults_.Drive(index).bytesLeft) freeBytes = std::min(freeBytes, *left);
    // As DOS reports large disks: clusters of up to 64 sectors of 512 bytes, counts of up to
    // 65,535 clusters, so that the product never passes 2,147,450,880.
    DosFreeSpace space;
    space.bytesPerSector = 512;
    space.sectorsPerCluster = 1;
    // Doubles the cluster until the free count fits 16 bits. With 100,000,000 bytes free, 1 sector
    // gives 195,312 clusters and 2 give 97,656, both too many; 4 give 48,828, which is reported.
    // At 64 sectors the loop stops, and the count is cut to 65,535 below.
    while (space.sectorsPerCluster < 64 && freeBytes / (512u * space.sectorsPerCluster) > 0xFFFF) {
      space.sectorsPerCluster = static_cast<uint16_t>(space.sectorsPerCluster * 2);
    }
    const uint64_t cluster = 512u * space.sectorsPerCluster;
    space.availableClusters = static_cast<uint16_t>(std::min<uint64_t>(freeBytes / cluster, 0xFFFF));
    // The cluster size follows the free space alone, so the total may not fit and is cut off too;
    // the outer maximum keeps the total from falling below the free count.
    space.totalClusters = static_cast<uint16_t>(
        std::max<uint64_t>(std::min<uint64_t>(totalBytes / cluster, 0xFFFF), space.availableClusters));
    return space;
  });
}

DosResult DosKernel::ChangeDirectory(const char* path) {
  ++callCount_;
  return Retrying([&]() -> DosResult {
    if (auto fault = InjectedFault(0x3B)) return *fault;
    std::optional<DosParsedName> parsed = drives_->Parse(path);
    if (!parsed) return Fail(dos_code::kInvalidDrive);
    if (auto fault = DiskFault(parsed->drive, false)) return *fault;
    // A name with neither a component nor a leading root says nothing about where to go, so it is
    // refused rather than taken as the current directory.
    if (parsed->components.empty() && !parsed->absolute) return Fail(dos_code::kPathNotFound);
    DosWalk walk = drives_->Walk(*parsed, parsed->components.size());
    if (walk.failure) return Failure(*walk.failure, parsed->drive, false);
    const std::string host = drives_->HostPath(parsed->drive, walk.real);
    // Entering a Linux directory takes search permission, which is the execute bit; a folder
    // without it is refused now instead of failing at each later file call.
    if (access(host.c_str(), X_OK) != 0) return Failure(DosFailureFromErrno(errno, ErrnoContext::kPath), parsed->drive, false);
    std::string view = drives_->ViewOf(parsed->drive, walk.real);
    // Checked before the drive is touched, so a refused change leaves the old current directory in
    // force.
    if (view.size() > DosDriveMap::kCurrentDirectoryLimit) return Fail(dos_code::kPathNotFound);
    DosDrive& drive = *drives_->Drive(parsed->drive);
    drive.current = std::move(walk.real);
    drive.currentView = std::move(view);
    // Each drive has its own current directory. Changing that of another drive is only remembered,
    // and the process moves there when SelectDrive makes the drive current.
    if (parsed->drive == drives_->Current()) FollowCurrentDirectory();
    return DosResult::Ok(0);
  });
}

// The common part of Create and CreateNew, which differ only in mustBeNew. It must be called
// inside their Retrying, since the faults it raises may ask for another run, and it leaves the
// counting of calls to them.
DosResult DosKernel::CreateFile(const char* name, uint16_t attributes, bool mustBeNew) {
  if ((attributes & (dos_attr::kVolume | dos_attr::kDirectory)) != 0) return Fail(dos_code::kAccessDenied);
  std::optional<DosParsedName> parsed = drives_->Parse(name);
  if (!parsed) return Fail(dos_code::kInvalidDrive);
  if (auto fault = DiskFault(parsed->drive, true)) return *fault;
  DosTarget target = LocateDosName(*drives_, *parsed);
  if (target.failure) return Failure(*target.failure, parsed->drive, true);
  std::string path;
  std::optional<std::string> created;  // the real name of a new file
  // O_CLOEXEC keeps the descriptor from programs this process starts, and O_NOCTTY keeps an opened
  // terminal from becoming the controlling one.
  int flags = O_RDWR | O_CLOEXEC | O_NOCTTY;
  if (target.exists) {
    if (mustBeNew) return Fail(dos_code::kFileExists);
    if (!target.IsRegular() || IsReadOnly(target.hostPath, target.info)) return Fail(dos_code::kAccessDenied);
    if (OpenElsewhere(*handles_, target)) return Fail(dos_code::kAccessDenied, dos_code::kSharingViolation);
    path = target.hostPath;
    // An existing name is emptied only when it is the file itself: never the file a link leads to.
    flags |= O_TRUNC | O_NOFOLLOW;
  } else {
    // A new file gets the upper-case 8.3 name the program gave.
    std::optional<std::string> shortName = DosShortFormOf(target.lastGiven);
    if (!shortName) return Fail(dos_code::kPathNotFound);
    path = DosJoinHostPath(target.directory, *shortName);
    // O_EXCL makes the open fail if the name has appeared since the lookup, so a file that was not
    // seen there is not emptied by mistake.
    flags |= O_CREAT | O_EXCL;
    created = shortName;
  }
  // Taken before the open because creating a file changes the folder's modification time;
  // NoteChange needs the earlier stamp to go with the change made here.
  const std::optional<DosFolderStamp> before = drives_->StampBefore(target.directory);
  const int fd = open(path.c_str(), flags, 0666);
  if (fd < 0) {
    // O_NOFOLLOW reports a symbolic link in the last place as ELOOP, which a program sees as
    // access denied.
    if (errno == ELOOP && target.exists) return Fail(dos_code::kAccessDenied);
    // A name that appeared since it was looked up (O_EXCL never follows a link there either).
    if (errno == EEXIST && mustBeNew) return Fail(dos_code::kFileExists);
    // A file that is not there cannot be missing itself: only its directory can.
    const ErrnoContext context = target.exists ? ErrnoContext::kFile : ErrnoContext::kPath;
    return Failure(DosFailureFromErrno(errno, context), parsed->drive, true);
  }
  // Only a new name alters the folder's list; emptying an existing file leaves the names as they
  // were.
  if (created) drives_->NoteChange(target.directory, before, nullptr, &*created);
  if ((attributes & dos_attr::kReadOnly) != 0) {
    struct stat info {};
    // Done after the open: Linux checks permission when a file is opened, so the handle can still
    // write while later opens find a read-only file. A mode of 0644 becomes 0444.
    if (fstat(fd, &info) == 0) fchmod(fd, info.st_mode & ~0222);
  }
  DosOpenFile file;
  file.fd = fd;
  file.drive = parsed->drive;
  file.canRead = true;
  file.canWrite = true;
  SetIdentity(file);
  std::optional<uint16_t> handle = handles_->Add(std::move(file));
  if (!handle) return Fail(dos_code::kTooManyOpenFiles);
  return DosResult::Ok(*handle);
}

DosResult DosKernel::Create(const char* name, uint16_t attributes) {
  ++callCount_;
  return Retrying([&]() -> DosResult {
    if (auto fault = InjectedFault(0x3C)) return *fault;
    return CreateFile(name, attributes, false);
  });
}

DosResult DosKernel::CreateNew(const char* name, uint16_t attributes) {
  ++callCount_;
  return Retrying([&]() -> DosResult {
    // Taken inside Retrying, as in the other functions, so that an injected critical error can be
    // answered with retry like a real one.
    if (auto fault = InjectedFault(0x5B)) return *fault;
    return CreateFile(name, attributes, true);
  });
}

DosResult DosKernel::Open(const char* name, uint8_t mode) {
  ++callCount_;
  return Retrying([&]() -> DosResult {
    if (auto fault = InjectedFault(0x3D)) return *fault;
    // Only the low three bits choose the access, 0 to read, 1 to write, 2 for both; 3 to 7 are
    // refused, and the higher bits of the mode have no effect here.
    const uint8_t access = mode & 0x07;
    if (access > 2) return Fail(dos_code::kInvalidAccessCode);
    const bool writing = access != 0;
    std::optional<DosParsedName> parsed = drives_->Parse(name);
    if (!parsed) return Fail(dos_code::kInvalidDrive);
    // A write-protected drive still lets a file be opened for reading, which is why the fault test
    // is told what the access is.
    if (auto fault = DiskFault(parsed->drive, writing)) return *fault;
    DosTarget target = LocateDosName(*drives_, *parsed);
    if (target.failure) return Failure(*target.failure, parsed->drive, writing);
    if (!target.exists) return Fail(dos_code::kFileNotFound);
    // Directories and devices are refused even when Linux would open them, so a handle from this
    // function stands for a regular file at the time of lookup.
    if (!target.IsRegular()) return Fail(dos_code::kAccessDenied);
    if (writing && IsReadOnly(target.hostPath, target.info)) return Fail(dos_code::kAccessDenied);
    const int flags = (access == 0 ? O_RDONLY : access == 1 ? O_WRONLY
                                                            : O_RDWR) |
                      O_CLOEXEC | O_NOCTTY;
    const int fd = open(target.hostPath.c_str(), flags);
    if (fd < 0) return Failure(DosFailureFromErrno(errno), parsed->drive, writing);
    DosOpenFile file;
    file.fd = fd;
    file.drive = parsed->drive;
    file.canRead = access != 1;
    file.canWrite = writing;
    SetIdentity(file);
    std::optional<uint16_t> handle = handles_->Add(std::move(file));
    if (!handle) return Fail(dos_code::kTooManyOpenFiles);
    return DosResult::Ok(*handle);
  });
}

DosResult DosKernel::Close(uint16_t handle) {
  ++callCount_;
  return Retrying([&]() -> DosResult {
    if (auto fault = InjectedFault(0x3E)) {
      // A close that fails still gives up the handle, as a failing close of the file does below.
      if (handle >= DosHandleTable::kFirstFileHandle && handles_->Find(handle) != nullptr) handles_->Remove(handle);
      return *fault;
    }
    if (handle < DosHandleTable::kFirstFileHandle) return DosResult::Ok(0);
    const DosOpenFile* file = handles_->Find(handle);
    if (file == nullptr) return Fail(dos_code::kInvalidHandle);
    // Copied first, because Remove gives up the table entry that file points into and the drive is
    // still needed to report an error.
    const uint8_t drive = file->drive;
    const int error = handles_->Remove(handle);
    if (error != 0) return Failure(DosFailureFromErrno(error), drive, false);
    return DosResult::Ok(0);
  });
}

DosResult DosKernel::Read(uint16_t handle, void* buffer, uint16_t count) {
  ++callCount_;
  return Retrying([&]() -> DosResult {
    if (auto fault = InjectedFault(0x3F)) return *fault;
    if (handle < DosHandleTable::kFirstFileHandle) return DosResult::Ok(0);  // the devices give nothing
    DosOpenFile* file = handles_->Find(handle);
    if (file == nullptr) return Fail(dos_code::kInvalidHandle);
    if (!file->canRead) return Fail(dos_code::kAccessDenied);
    if (auto fault = DiskFault(file->drive, false)) return *fault;
    int error = 0;
    const long got = DosHandleTable::Read(*file, static_cast<uint8_t*>(buffer), count, error);
    if (got < 0) return Failure(DosFailureFromErrno(error), file->drive, false);
    return DosResult::Ok(static_cast<uint32_t>(got));
  });
}

DosResult DosKernel::Write(uint16_t handle, const void* bytes, uint16_t count) {
  ++callCount_;
  return Retrying([&]() -> DosResult {
    if (auto fault = InjectedFault(0x40)) return *fault;
    if (handle < DosHandleTable::kFirstFileHandle) return DosResult::Ok(count);  // the devices take all
    DosOpenFile* file = handles_->Find(handle);
    if (file == nullptr) return Fail(dos_code::kInvalidHandle);
    if (!file->canWrite) return Fail(dos_code::kAccessDenied);
    if (auto fault = DiskFault(file->drive, true)) return *fault;
    if (count == 0) {  // a write of nothing sets the file's length to the position
      // The read buffer may hold bytes beyond the new end, so it is dropped before the length
      // changes. The file can grow this way too: at position 100 a file of 40 bytes becomes 100
      // long, the rest reading as zeros.
      file->bufferLength = 0;
      if (ftruncate(file->fd, file->position) != 0) return Failure(DosFailureFromErrno(errno), file->drive, true);
      return DosResult::Ok(0);
    }
    // A reference, so the subtraction below reaches the drive's own setting and is shared by all
    // files written on that drive.
    std::optional<uint64_t>& bytesLeft = faults_.Drive(file->drive).bytesLeft;
    std::size_t allowed = count;
    // Plays a disk that fills up: with 300 bytes left, a write of 512 puts 300 and returns 300,
    // and the next returns 0 without touching the file. The program recognises a full disk by the
    // short count.
    if (bytesLeft) allowed = static_cast<std::size_t>(std::min<uint64_t>(allowed, *bytesLeft));
    int error = 0;
    long put = allowed > 0 ? DosHandleTable::Write(*file, static_cast<const uint8_t*>(bytes), allowed, error) : 0;
    // A used-up disk quota looks to the program just like a full disk; any other error is reported
    // as a failure.
    const bool diskFull = error == ENOSPC || error == EDQUOT;
    if (error != 0 && !diskFull) return Failure(DosFailureFromErrno(error), file->drive, true);
    if (put < 0) put = 0;  // a full disk is a short write, not a failure
    if (bytesLeft) *bytesLeft -= static_cast<uint64_t>(put);
    return DosResult::Ok(static_cast<uint32_t>(put));
  });
}

DosResult DosKernel::Delete(const char* name) {
  ++callCount_;
  return Retrying([&]() -> DosResult {
    if (auto fault = InjectedFault(0x41)) return *fault;
    std::optional<DosParsedName> parsed = drives_->Parse(name);
    if (!parsed) return Fail(dos_code::kInvalidDrive);
    if (auto fault = DiskFault(parsed->drive, true)) return *fault;
    DosTarget target = LocateDosName(*drives_, *parsed);
    if (target.failure) return Failure(*target.failure, parsed->drive, true);
    if (!target.exists) return Fail(dos_code::kFileNotFound);
    // Linux would delete a write-protected file as long as its folder can be written, so the DOS
    // rule has to be enforced here.
    if (!target.IsRegular() || IsReadOnly(target.hostPath, target.info)) return Fail(dos_code::kAccessDenied);
    if (OpenElsewhere(*handles_, target)) return Fail(dos_code::kAccessDenied, dos_code::kSharingViolation);
    const std::optional<DosFolderStamp> before = drives_->StampBefore(target.directory);
    if (unlink(target.hostPath.c_str()) != 0) return Failure(DosFailureFromErrno(errno), parsed->drive, true);
    // The name noted as gone is the real one on the disk, which can differ from the alias or the
    // case the program gave.
    const std::string removed = BaseName(target.hostPath);
    drives_->NoteChange(target.directory, before, &removed, nullptr);
    return DosResult::Ok(0);
  });
}

DosResult DosKernel::Rename(const char* oldName, const char* newName) {
  ++callCount_;
  return Retrying([&]() -> DosResult {
    if (auto fault = InjectedFault(0x56)) return *fault;
    std::optional<DosParsedName> from = drives_->Parse(oldName);
    std::optional<DosParsedName> to = drives_->Parse(newName);
    if (!from || !to) return Fail(dos_code::kInvalidDrive);
    // Comes before either name is looked up: a move between drives is refused even if both lie on
    // one Linux file system.
    if (from->drive != to->drive) return Fail(dos_code::kNotSameDevice);
    if (auto fault = DiskFault(from->drive, true)) return *fault;
    DosTarget source = LocateDosName(*drives_, *from);
    if (source.failure) return Failure(*source.failure, from->drive, true);
    if (!source.exists) return Fail(dos_code::kFileNotFound);
    if (!source.IsRegular()) return Fail(dos_code::kAccessDenied);
    if (OpenElsewhere(*handles_, source)) return Fail(dos_code::kAccessDenied, dos_code::kSharingViolation);
    DosTarget destination = LocateDosName(*drives_, *to);
    if (destination.failure) return Failure(*destination.failure, from->drive, true);
    if (destination.lastGiven.empty()) return Fail(dos_code::kAccessDenied);
    std::string path;
    if (destination.exists) {
      // Both names lead to the same entry, for instance an alias and its real name, so there is
      // nothing to move. Leaving here also avoids the permission changes and the folder sync
      // below.
      if (destination.hostPath == source.hostPath) return DosResult::Ok(0);
      if (!destination.IsRegular() || IsReadOnly(destination.hostPath, destination.info)) {
        return Fail(dos_code::kAccessDenied);
      }
      if (OpenElsewhere(*handles_, destination)) {
        return Fail(dos_code::kAccessDenied, dos_code::kSharingViolation);
      }
      path = destination.hostPath;
      // The file taking the place keeps the replaced one's permission bits, owner and group.
      GiveExtendedAttributes(FileByName{source.hostPath}, ExtendedAttributesOf(destination.info));
    } else {
      std::optional<std::string> shortName = DosShortFormOf(destination.lastGiven);
      if (!shortName) return Fail(dos_code::kPathNotFound);
      path = DosJoinHostPath(destination.directory, *shortName);
    }
    // Both stamps are read before the rename, since moving a file changes the modification time of
    // the folder it leaves and of the one it enters.
    const std::optional<DosFolderStamp> sourceBefore = drives_->StampBefore(source.directory);
    const std::optional<DosFolderStamp> destinationBefore = drives_->StampBefore(destination.directory);
    // rename replaces an existing destination in one step, so other processes find either the old
    // file or the new one under that name, with no moment in which it is missing.
    if (std::rename(source.hostPath.c_str(), path.c_str()) != 0) {
      return Failure(DosFailureFromErrno(errno), from->drive, true);
    }
    const std::string removed = BaseName(source.hostPath);
    const std::string added = BaseName(path);
    // Within one folder both names go into a single change, as one rename made them and one
    // earlier stamp covers it; two folders each get their own half with their own stamp.
    if (source.directory == destination.directory) {
      drives_->NoteChange(source.directory, sourceBefore, &removed, &added);
    } else {
      drives_->NoteChange(source.directory, sourceBefore, &removed, nullptr);
      drives_->NoteChange(destination.directory, destinationBefore, nullptr, &added);
    }
    // The new name is on the disk only once its folder is; a failure says the rename may not last.
    const int folder = ::open(destination.directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return Failure(DosFailureFromErrno(errno), from->drive, true);
    const bool synced = ::fsync(folder) == 0;
    // Saved at once, because the close that follows may overwrite errno.
    const int syncError = errno;
    ::close(folder);
    if (!synced) return Failure(DosFailureFromErrno(syncError), from->drive, true);
    // Counts only renames whose folder reached the disk; a rename onto itself returned earlier and
    // is not counted.
    ++folderSyncs_;
    return DosResult::Ok(0);
  });
}

DosResult DosKernel::Commit(uint16_t handle) {
  ++callCount_;
  return Retrying([&]() -> DosResult {
    if (auto fault = InjectedFault(0x68)) return *fault;
    if (handle < DosHandleTable::kFirstFileHandle) return DosResult::Ok(0);
    const DosOpenFile* file = handles_->Find(handle);
    if (file == nullptr) return Fail(dos_code::kInvalidHandle);
    // The handle table buffers reads only, so nothing has to be flushed from it first: fsync
    // carries what Write has already handed to Linux.
    if (::fsync(file->fd) != 0) return Failure(DosFailureFromErrno(errno), file->drive, true);
    return DosResult::Ok(0);
  });
}

DosResult DosKernel::Seek(uint16_t handle, uint8_t method, int32_t offset) {
  ++callCount_;
  return Retrying([&]() -> DosResult {
    if (auto fault = InjectedFault(0x42)) return *fault;
    if (handle < DosHandleTable::kFirstFileHandle) return DosResult::Ok(0);
    DosOpenFile* file = handles_->Find(handle);
    if (file == nullptr) return Fail(dos_code::kInvalidHandle);
    int64_t base = 0;
    if (method == 0) {
      // From the start, CX:DX is an unsigned position.
      file->position = static_cast<uint32_t>(offset);
      return DosResult::Ok(file->position);
    }
    if (method == 1) {
      base = file->position;
    } else if (method == 2) {
      struct stat info {};
      // The size is asked for at each seek from the end, so growth through another handle or
      // another process is counted.
      if (fstat(file->fd, &info) != 0) return Failure(DosFailureFromErrno(errno), file->drive, false);
      base = info.st_size;
    } else {
      return Fail(dos_code::kInvalidFunction);
    }
    // Added in 64 bits and then cut to 32, so a seek before the start wraps round instead of
    // failing: base 10 with offset -20 gives 4,294,967,286. The position may also lie past the
    // end; the file's length does not change here.
    file->position = static_cast<uint32_t>(static_cast<uint64_t>(base + offset));
    return DosResult::Ok(file->position);
  });
}

DosResult DosKernel::GetAttributes(const char* name) {
  ++callCount_;
  return Retrying([&]() -> DosResult {
    if (auto fault = InjectedFault(0x43)) return *fault;
    std::optional<DosParsedName> parsed = drives_->Parse(name);
    if (!parsed) return Fail(dos_code::kInvalidDrive);
    if (auto fault = DiskFault(parsed->drive, false)) return *fault;
    DosTarget target = LocateDosName(*drives_, *parsed);
    if (target.failure) return Failure(*target.failure, parsed->drive, false);
    // Unlike Open, this accepts directories as well, so a program can use it to learn whether a
    // name is a folder.
    if (!target.exists) return Fail(dos_code::kFileNotFound);
    return DosResult::Ok(AttributesOf(target));
  });
}

DosResult DosKernel::GetCurrentDirectory(uint8_t drive, std::string& path) {
  ++callCount_;
  // There is no Retrying here because the answer comes from the remembered view and no disk is
  // touched. The drive number counts from 1, with 0 for the current drive.
  if (auto fault = InjectedFault(0x47)) return *fault;
  const uint8_t index = drive == 0 ? drives_->Current() : static_cast<uint8_t>(drive - 1);
  const DosDrive* d = drives_->Drive(index);
  if (d == nullptr) return Fail(dos_code::kInvalidDrive);
  path = d->currentView;
  return DosResult::Ok(0x0100);
}

DosResult DosKernel::FindFirst(const char* pattern, uint16_t attributes, DosFindData& dta) {
  ++callCount_;
  return Retrying([&]() -> DosResult {
    if (auto fault = InjectedFault(0x4E)) return *fault;
    std::optional<DosParsedName> parsed = drives_->Parse(pattern);
    if (!parsed) return Fail(dos_code::kInvalidDrive);
    if (auto fault = DiskFault(parsed->drive, false)) return *fault;
    // Also guards the code below: back() and the size less one need at least one component.
    if (parsed->components.empty()) return Fail(dos_code::kFileNotFound);
    const std::string last = parsed->components.back();
    if (last == "." || last == "..") return Fail(dos_code::kFileNotFound);
    // Walks to the folder only, leaving out the last component, which is the pattern to be
    // matched.
    DosWalk walk = drives_->Walk(*parsed, parsed->components.size() - 1);
    if (walk.failure) return Failure(*walk.failure, parsed->drive, false);
    const std::string directory = drives_->HostPath(parsed->drive, walk.real);

    // The entries that match by name, in order of DOS names; a wildcard search walks the folder's
    // listing, the search of one name its one entry.
    DosFindData search;
    search.attributes_ = attributes;
    // Wraps a single entry as a listing, so that Advance handles a search for one name and a
    // wildcard search alike. The kind is unknown, which means the file itself is looked at when
    // the search reaches it.
    auto one = [](std::string dosName, std::string real) {
      return std::make_shared<const DosFolderListing>(
          DosFolderListing{{std::move(dosName), std::move(real), DosEntryKind::kUnknown, std::string()}});
    };
    bool listed = false;
    // The cheapest case first: for "README.TXT" that exists in exactly this spelling, one access
    // call replaces reading the folder. A lower-case or long name may belong to an entry shown
    // under another name, so it has to go through the folder's names.
    if (!HasDosWildcards(last) && last == DosUpper(last) && IsDosShortName(last) &&
        access(DosJoinHostPath(directory, last).c_str(), F_OK) == 0) {
      search.listing_ = one(last, last);  // an upper-case 8.3 name that exists as it is owns its name
    } else if (!HasDosWildcards(last) && drives_->AbsentWithoutListing(directory, last)) {
      search.listing_ = std::make_shared<const DosFolderListing>();  // no match, and no folder read
    } else if (int error = 0; const DosFolderNames* names = drives_->NamesOf(directory, error)) {
      if (HasDosWildcards(last)) {
        // The search shares the listing instead of copying it. Changes the kernel makes later
        // produce a new listing, so the places of a running search stay valid.
        search.listing_ = names->Listing();
        search.fcbPattern_ = DosFcbForm(last);
        search.listedStamp_ = names->stamp;
        listed = true;
      } else if (const std::string* real = names->Find(last)) {
        // The entry is reported under the DOS name it is shown by, which can differ from the one
        // asked for, as when a program gives the real name of a file that has an alias.
        search.listing_ = one(*names->DosNameOf(*real), *real);
      }
    } else {
      // Reached when the folder cannot be listed, for instance with search but no read permission.
      // One name can still be looked up by itself; a wildcard search has nothing to go on and
      // fails with the listing's error.
      std::optional<std::string> real =
          HasDosWildcards(last) ? std::nullopt : drives_->Lookup(directory, last, error);
      if (!real) return Failure(DosFailureFromErrno(error, ErrnoContext::kPath), parsed->drive, false);
      search.listing_ = one(DosNameWithoutListing(*real), *real);
    }
    // A listing is trusted for as long as the folder keeps its stamp; one entry is always looked up.
    search.folder_ = std::make_shared<const DosSearchFolder>(directory, listed);
    search.folderChanged_ = !listed;
    // The caller's data is replaced only here, so a search that failed earlier leaves it as it
    // was. Advance then steps to the first match, just as FindNext does for the later ones.
    dta = std::move(search);
    if (!dta.Advance()) {
      // Without a match the search is wiped, so no listing or folder stays held by the caller's
      // data.
      dta = DosFindData{};
      return Fail(dos_code::kFileNotFound);
    }
    return DosResult::Ok(0);
  });
}

DosResult DosKernel::FindNext(DosFindData& dta) {
  ++callCount_;
  if (auto fault = InjectedFault(0x4F)) return *fault;
  // The end of a search has its own code, different from the file-not-found that FindFirst gives
  // when there was no match at all.
  if (!dta.Advance()) return Fail(dos_code::kNoMoreFiles);
  return DosResult::Ok(0);
}

// The frame shared by the four handle functions below: it counts the call, takes faults injected
// for 0x57, finds the file and runs the body under Retrying. All four therefore answer to the same
// injected fault. The body gets a file that is known to be open.
template <class Body>
DosResult DosKernel::OnOpenFile(uint16_t handle, bool writing, Body&& body) {
  ++callCount_;
  return Retrying([&]() -> DosResult {
    if (auto fault = InjectedFault(0x57)) return *fault;
    DosOpenFile* file = handles_->Find(handle);
    if (file == nullptr) return Fail(dos_code::kInvalidHandle);
    // Only changes are tested against the drive's faults; reading the time or the attributes goes
    // ahead even on a drive set as not ready.
    if (writing)
      if (auto fault = DiskFault(file->drive, true)) return *fault;
    return body(*file);
  });
}

DosResult DosKernel::GetFileTime(uint16_t handle, DosFileTime& stamp) {
  return OnOpenFile(handle, false, [&](const DosOpenFile& file) -> DosResult {
    struct stat info {};
    if (fstat(file.fd, &info) != 0) return Failure(DosFailureFromErrno(errno), file.drive, false);
    stamp = DosFileTimeFromUnix(info.st_mtime);
    return DosResult::Ok(0);
  });
}

DosResult DosKernel::SetFileTime(uint16_t handle, DosFileTime stamp) {
  return OnOpenFile(handle, true, [&](const DosOpenFile& file) -> DosResult {
    // The first entry is the access time, which UTIME_OMIT leaves alone; the second is the
    // modification time, set to a whole second.
    const struct timespec times[2] = {{0, UTIME_OMIT}, {UnixFromDosFileTime(stamp), 0}};
    if (futimens(file.fd, times) != 0) return Failure(DosFailureFromErrno(errno), file.drive, true);
    return DosResult::Ok(0);
  });
}

DosResult DosKernel::GetExtendedAttributes(uint16_t handle, DosExtendedAttributes& attributes) {
  return OnOpenFile(handle, false, [&](const DosOpenFile& file) -> DosResult {
    struct stat info {};
    if (fstat(file.fd, &info) != 0) return Failure(DosFailureFromErrno(errno), file.drive, false);
    attributes = ExtendedAttributesOf(info);
    return DosResult::Ok(0);
  });
}

DosResult DosKernel::SetExtendedAttributes(uint16_t handle, const DosExtendedAttributes& attributes) {
  return OnOpenFile(handle, true, [&](const DosOpenFile& file) -> DosResult {
    DosExtendedAttributes given = attributes;
    // A mode without any write bit gets the owner's, so 0444 becomes 0644. The change is made on a
    // copy, as the caller's attributes are constant.
    if ((given.mode & 0222) == 0) given.mode |= S_IWUSR;
    // Works as far as the process is allowed and reports success even when the owner or group
    // could not be given; a caller that must know reads the attributes back.
    GiveExtendedAttributes(FileByDescriptor{file.fd}, given);
    return DosResult::Ok(0);
  });
}

DosExtendedError DosKernel::ExtendedError() {
  ++callCount_;
  // Holds what Fail or RaiseCritical recorded last. A call that succeeds does not clear it, so it
  // means something only right after a failure.
  return extendedError_;
}

void DosKernel::MapDrive(char letter, const std::string& folder) {
  const uint8_t index = DriveIndexOfLetter(letter);
  if (index == kNoDrive) return;
  std::error_code error;
  // Made absolute now, so a later change of the working directory does not move the drive; "." and
  // ".." are taken out by text, without following links.
  std::filesystem::path root = std::filesystem::absolute(folder, error).lexically_normal();
  drives_->Map(index, root.string());
  // Faults set for the letter belonged to the folder it stood for before, so the new mapping
  // starts without them.
  faults_.ResetDrive(index);
  followWorkingDirectory_ = false;
}

void DosKernel::UnmapDrive(char letter) {
  const uint8_t index = DriveIndexOfLetter(letter);
  if (index == kNoDrive) return;
  drives_->Unmap(index);
  faults_.ResetDrive(index);
  // When the current drive goes away, the lowest letter still mapped takes its place; if none is
  // left, the number stays and names on it find no drive.
  if (index == drives_->Current()) {
    for (uint8_t other = 0; other < DosDriveMap::kDriveCount; ++other) {
      if (drives_->Drive(other) != nullptr) {
        drives_->SetCurrent(other);
        break;
      }
    }
  }
}

std::size_t DosKernel::OpenHandleCount() const { return handles_->Count(); }

}  // namespace tessalum
