// Looking for the installed data beside the program file, then at the configured folder.
#include "platform/host/data_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#ifndef TESSALUM_DATA_DIR
#define TESSALUM_DATA_DIR "/usr/local/share/tessalum"
#endif

namespace tessalum {

namespace {

bool IsFolder(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// The program's own file, its links followed; empty when the system does not say.
std::string ProgramFile() {
  std::array<char, 4096> buffer{};
  const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
  if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size()) return {};
  return std::string(buffer.data(), static_cast<std::size_t>(length));
}

// "/opt/t/bin" of "/opt/t/bin/tessalum"; "/" of "/tessalum".
std::string FolderOf(const std::string& file) {
  const std::size_t slash = file.find_last_of('/');
  if (slash == std::string::npos) return {};
  return slash == 0 ? "/" : file.substr(0, slash);
}

// "/opt/t" of "/opt/t/bin": the name "..", taken by name rather than through links, as an
// installed tree is laid out.
std::string ParentOf(const std::string& folder) {
  if (folder == "/") return "/";
  return FolderOf(folder);
}

}  // namespace

DataFolder FindDataFolder(const std::string& programFile, const std::string& configuredFolder) {
  if (programFile.starts_with('/')) {
    const std::string prefix = ParentOf(FolderOf(programFile));
    const std::string beside = (prefix == "/" ? std::string() : prefix) + "/share/tessalum";
    if (IsFolder(beside)) return {beside, true};
  }
  return {configuredFolder, IsFolder(configuredFolder)};
}

DataFolder InstalledDataFolder() { return FindDataFolder(ProgramFile(), TESSALUM_DATA_DIR); }

}  // namespace tessalum
