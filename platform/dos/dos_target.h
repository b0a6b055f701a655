// What a DOS name names: the Linux directory it lies in and, when it exists, the entry itself, found
// by walking the drive map component by component. A failure tells why the walk stopped short.
#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/dos/dos_drive_map.h"
#include "platform/dos/dos_errno.h"

namespace tessalum {

struct DosTarget {
  std::optional<DosFailure> failure;
  std::vector<std::string> directoryReal;  // real names below the drive root
  std::string directory;                   // Linux path of that directory
  std::string lastGiven;                   // the last component as given; empty for a directory itself
  bool exists = false;
  std::string realName;
  std::string hostPath;
  struct stat info {};
  bool IsDirectory() const { return exists && S_ISDIR(info.st_mode); }
  bool IsRegular() const { return exists && S_ISREG(info.st_mode); }
};

// The target of a parsed name.
DosTarget LocateDosName(const DosDriveMap& drives, const DosParsedName& name);

// A file is read-only to DOS when nobody may write it, or when this process may not; a read-only
// file system does not count (DOS would not know). name is taken from directoryFd (AT_FDCWD: as is).
bool IsDosReadOnly(int directoryFd, const std::string& name, const struct stat& info);

}  // namespace tessalum
