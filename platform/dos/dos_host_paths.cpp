// Linux paths named the DOS way and DOS names resolved to Linux paths, over the drive map.
#include "platform/dos/dos_host_paths.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "platform/dos/dos_drive_map.h"
#include "platform/dos/dos_kernel.h"
#include "platform/dos/dos_name_rules.h"
#include "platform/dos/dos_target.h"

namespace tessalum {

namespace {

// The components of an absolute Linux path with "." dropped and ".." taking the one before it
// away ("/.." is "/", as Linux has it).
std::vector<std::string> NormalHostComponents(const std::string& path) {
  std::vector<std::string> normal;
  // The range-for keeps the returned vector alive until the loop ends, so each component can be
  // moved out of it instead of copied.
  for (std::string& part : HostPathComponents(path)) {
    if (part == ".") continue;
    if (part == "..") {
      if (!normal.empty()) normal.pop_back();
      continue;
    }
    normal.push_back(std::move(part));
  }
  return normal;
}

}  // namespace

// Cuts at each slash and keeps only non-empty pieces, so leading, doubled and trailing slashes
// vanish: "/home//a/" gives "home" and "a", and "/" gives an empty list.
std::vector<std::string> HostPathComponents(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start < path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    if (end > start) parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// Keeps a reference to the kernel's own drive map, so the kernel must outlive this object, and
// drives mapped later are seen here too.
DosHostPaths::DosHostPaths(const DosKernel& kernel) : drives_(kernel.Drives()) {}

std::optional<std::string> DosHostPaths::HostPathOf(const std::string& dosName) const {
  std::optional<DosParsedName> parsed = drives_.Parse(dosName);
  if (!parsed) return std::nullopt;
  DosTarget target = LocateDosName(drives_, *parsed);
  if (target.failure) return std::nullopt;
  if (target.exists || target.lastGiven.empty()) return target.hostPath;
  // A name that does not exist yet gets the path DosKernel::CreateFile would give it, its short
  // form in the located folder; without a short form the name stays as given.
  std::optional<std::string> shortName = DosShortFormOf(target.lastGiven);
  return DosJoinHostPath(target.directory, shortName ? *shortName : target.lastGiven);
}

std::optional<std::string> DosHostPaths::DosNameOf(const std::string& hostPath) const {
  if (hostPath.empty()) return std::nullopt;
  std::string absolute = hostPath;
  if (absolute.front() != '/') {
    // With a null buffer getcwd allocates the result itself, so it has to be freed once the path
    // has been joined.
    char* cwd = getcwd(nullptr, 0);
    if (cwd == nullptr) return std::nullopt;
    absolute = DosJoinHostPath(cwd, hostPath);
    free(cwd);
  }
  const std::vector<std::string> components = NormalHostComponents(absolute);
  std::optional<uint8_t> holder;
  std::size_t rootDepth = 0;
  for (uint8_t index = 0; index < DosDriveMap::kDriveCount; ++index) {
    const DosDrive* drive = drives_.Drive(index);
    if (drive == nullptr) continue;
    const std::vector<std::string> root = NormalHostComponents(drive->root);
    const bool holds = root.size() <= components.size() && std::equal(root.begin(), root.end(), components.begin());
    // The size test in holds runs first, so std::equal cannot read past the shorter path. With
    // drives at "/" and "/home/work", the path "/home/work/a.txt" fits both, and the second wins
    // with depth 2 over 0; of two equal roots the lower letter stays.
    if (holds && (!holder || root.size() > rootDepth)) {
      holder = index;
      rootDepth = root.size();
    }
  }
  if (!holder) return std::nullopt;
  const std::vector<std::string> below(components.begin() + static_cast<std::ptrdiff_t>(rootDepth), components.end());
  return std::string(1, static_cast<char>('A' + *holder)) + ":\\" + drives_.ViewOf(*holder, below);
}

}  // namespace tessalum
