// Reading a folder's names once and keeping them in step with the kernel's own changes.
#include "platform/dos/dos_folder_names.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/dos/dos_names.h"

namespace tessalum {

std::optional<DosFolderStamp> StampOfFolder(const std::string& hostDirectory) {
  struct stat info {};
  if (stat(hostDirectory.c_str(), &info) != 0) return std::nullopt;
  return DosFolderStamp{info.st_dev, info.st_ino, static_cast<int64_t>(info.st_mtim.tv_sec),
                        static_cast<int64_t>(info.st_mtim.tv_nsec)};
}

std::optional<DosFolderNames> DosFolderNames::Read(const std::string& hostDirectory, int& error) {
  // The stamp is taken first: a change while the folder is read makes the next use read it again.
  std::optional<DosFolderStamp> stamp = StampOfFolder(hostDirectory);
  if (!stamp) {
    error = errno;
    return std::nullopt;
  }
  DIR* directory = opendir(hostDirectory.c_str());
  if (directory == nullptr) {
    error = errno;
    return std::nullopt;
  }
  DosFolderNames names;
  names.stamp = *stamp;
  errno = 0;
  while (const dirent* entry = readdir(directory)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.Add(std::string(name));
  }
  const int readError = errno;
  closedir(directory);
  if (readError != 0) {
    error = readError;
    return std::nullopt;
  }
  return names;
}

std::optional<std::string> DosFolderNames::ShortNameOwner(std::string_view name) const {
  const std::string upper = DosUpper(name);
  auto found = byUpper_.find(upper);
  if (found == byUpper_.end()) return std::nullopt;
  if (found->second.contains(upper)) return upper;
  return *found->second.begin();
}

void DosFolderNames::Add(const std::string& realName) {
  names_.insert(realName);
  if (IsDosShortName(realName)) byUpper_[DosUpper(realName)].insert(realName);
}

void DosFolderNames::Remove(const std::string& realName) {
  names_.erase(realName);
  if (!IsDosShortName(realName)) return;
  auto found = byUpper_.find(DosUpper(realName));
  if (found == byUpper_.end()) return;
  found->second.erase(realName);
  if (found->second.empty()) byUpper_.erase(found);
}

}  // namespace tessalum
