// What a DOS name names, looked up over the drive map and stat.
#include "platform/dos/dos_target.h"

#include <unistd.h>

#include <cerrno>

namespace tessalum {

// Walks the drive map to the directory, looks up the last component there and stats what it finds.
// A name with no components, or ending in "." or "..", is walked whole and yields the directory
// itself. A missing last component is no failure: exists stays false, with directory and lastGiven
// filled in.
DosTarget LocateDosName(const DosDriveMap& drives, const DosParsedName& name) {
  DosTarget target;
  const std::size_t count = name.components.size();
  const bool namesDirectory = count == 0 || name.components.back() == "." || name.components.back() == "..";
  DosWalk walk = drives.Walk(name, namesDirectory ? count : count - 1);
  if (walk.failure) {
    target.failure = walk.failure;
    return target;
  }
  target.directoryReal = walk.real;
  target.directory = drives.HostPath(name.drive, walk.real);
  if (namesDirectory) {
    target.hostPath = target.directory;
    target.exists = stat(target.hostPath.c_str(), &target.info) == 0;
    return target;
  }
  target.lastGiven = name.components.back();
  int error = 0;
  std::optional<std::string> real = drives.Lookup(target.directory, target.lastGiven, error);
  if (!real) {
    // Tells a missing file from a missing directory, which must be reported as a path failure.
    struct stat directory {};
    if (stat(target.directory.c_str(), &directory) != 0 || !S_ISDIR(directory.st_mode)) {
      target.failure = DosFailureFromErrno(ENOENT, ErrnoContext::kPath);  // the directory went away
    } else if (error != ENOENT && error != 0) {
      target.failure = DosFailureFromErrno(error, ErrnoContext::kPath);
    }
    return target;
  }
  target.realName = *real;
  target.hostPath = DosJoinHostPath(target.directory, *real);
  // The lstat keeps a symbolic link with a missing target visible as an existing entry.
  target.exists = stat(target.hostPath.c_str(), &target.info) == 0 || lstat(target.hostPath.c_str(), &target.info) == 0;
  return target;
}

bool IsDosReadOnly(int directoryFd, const std::string& name, const struct stat& info) {
  // Tested first because root passes the access check even on a 0444 file.
  if ((info.st_mode & 0222) == 0) return true;
  return faccessat(directoryFd, name.c_str(), W_OK, 0) != 0 && errno != EROFS;
}

}  // namespace tessalum
