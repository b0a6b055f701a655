// Drive table, name parsing and the component-by-component walk from DOS names to Linux names.
#include "platform/dos/dos_drive_map.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/dos/dos_directory_view.h"
#include "platform/dos/dos_kernel.h"
#include "platform/dos/dos_name_rules.h"

namespace tessalum {

namespace {

// stat follows symbolic links, so a link to a folder counts as a folder here; a stat that fails
// for whatever reason reads as no folder.
bool IsHostDirectory(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// lstat looks at the link itself, so a dangling link counts as an entry, though IsHostDirectory
// refuses it.
bool HostEntryExists(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0;
}

std::string TrimTrailingSpaces(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

// In a directory that is not listed: the name as given, then in lower case.
std::optional<std::string> LookupUnlisted(const std::string& hostDirectory, std::string_view given) {
  if (HostEntryExists(DosJoinHostPath(hostDirectory, given))) return std::string(given);
  std::string lower(given);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  if (HostEntryExists(DosJoinHostPath(hostDirectory, lower))) return lower;
  // The caller's error is left as it was, so Lookup still reports why the folder could not be
  // listed.
  return std::nullopt;
}

DosFailure PathNotFound() { return {dos_code::kPathNotFound, dos_code::kPathNotFound, {}}; }

}  // namespace

std::string DosJoinHostPath(const std::string& directory, std::string_view name) {
  std::string path = directory;
  if (path.empty() || path.back() != '/') path += '/';
  path += name;
  return path;
}

DosDrive* DosDriveMap::Drive(uint8_t index) {
  return index < kDriveCount && drives_[index] ? &*drives_[index] : nullptr;
}

const DosDrive* DosDriveMap::Drive(uint8_t index) const {
  return index < kDriveCount && drives_[index] ? &*drives_[index] : nullptr;
}

// The new drive starts at its root with an empty current directory. Host paths are the keys of the
// kept names and aliases, so "/srv/c//" is cut to "/srv/c" to give one folder one key; a lone "/"
// stays.
void DosDriveMap::Map(uint8_t index, std::string root) {
  if (index >= kDriveCount) return;
  DosDrive drive;
  while (root.size() > 1 && root.back() == '/') root.pop_back();
  drive.root = std::move(root);
  drives_[index] = std::move(drive);
}

// current_ is not touched: if the current drive is unmapped, Parse refuses names without a letter
// until another drive is made current or this one is mapped again.
void DosDriveMap::Unmap(uint8_t index) {
  if (index < kDriveCount) drives_[index].reset();
}

std::optional<DosParsedName> DosDriveMap::Parse(std::string_view name) const {
  DosParsedName parsed;
  parsed.drive = current_;
  if (name.size() >= 2 && name[1] == ':') {
    const char letter = DosUpper(name.substr(0, 1))[0];
    if (letter < 'A' || letter > 'Z') return std::nullopt;
    parsed.drive = static_cast<uint8_t>(letter - 'A');
    name.remove_prefix(2);
  }
  if (Drive(parsed.drive) == nullptr) return std::nullopt;
  parsed.absolute = !name.empty() && (name.front() == '\\' || name.front() == '/');
  std::size_t start = 0;
  // The bound includes name.size(), where the last pass sees an empty piece that is dropped.
  // "c:\HOME\\USER " gives drive 2, absolute, and the components HOME and USER.
  while (start <= name.size()) {
    std::size_t end = name.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = name.size();
    std::string component = TrimTrailingSpaces(name.substr(start, end - start));
    if (!component.empty()) parsed.components.push_back(std::move(component));
    start = end + 1;
  }
  return parsed;
}

// The drive must exist, as Parse has made sure; it is dereferenced unchecked. Components from
// count on are left alone, so a caller can resolve the parent and treat the last name itself. On
// failure walk.real holds the part reached so far.
DosWalk DosDriveMap::Walk(const DosParsedName& name, std::size_t count) const {
  const DosDrive& drive = *Drive(name.drive);
  DosWalk walk;
  if (!name.absolute) walk.real = drive.current;
  for (std::size_t i = 0; i < count && i < name.components.size(); ++i) {
    const std::string& component = name.components[i];
    if (component == ".") continue;
    if (component == "..") {
      // ".." takes back one real name without asking the disk, so it undoes the name walked even
      // if that was a symbolic link. At the drive root there is nothing to take back and the walk
      // fails.
      if (walk.real.empty()) {
        walk.failure = PathNotFound();
        return walk;
      }
      walk.real.pop_back();
      continue;
    }
    const std::string directory = HostPath(name.drive, walk.real);
    int error = 0;
    std::optional<std::string> real = Lookup(directory, component, error);
    if (!real) {
      // A name that is not there becomes "path not found"; other errors, such as EACCES or EIO on
      // the folder, keep their own DOS meaning.
      walk.failure = error == ENOENT || error == 0 ? PathNotFound()
                                                   : DosFailureFromErrno(error, ErrnoContext::kPath);
      return walk;
    }
    if (!IsHostDirectory(DosJoinHostPath(directory, *real))) {
      walk.failure = PathNotFound();
      return walk;
    }
    walk.real.push_back(std::move(*real));
  }
  return walk;
}

std::string DosDriveMap::HostPath(uint8_t drive, const std::vector<std::string>& real) const {
  std::string path = Drive(drive)->root;
  for (const std::string& component : real) path = DosJoinHostPath(path, component);
  return path;
}

// Two paths grow side by side: view in DOS names, directory in real ones, because NamesOf needs
// the real folder at each level. The pointer in shown is used before the next NamesOf call, which
// may replace kept names.
std::string DosDriveMap::ViewOf(uint8_t drive, const std::vector<std::string>& real) const {
  std::string view;
  std::string directory = Drive(drive)->root;
  for (const std::string& component : real) {
    int error = 0;
    const DosFolderNames* names = NamesOf(directory, error);
    const std::string* shown = names != nullptr ? names->DosNameOf(component) : nullptr;
    if (!view.empty()) view += '\\';
    // An unreadable folder, or a component no longer in it, still gets a name, so error is not
    // looked at.
    view += shown != nullptr ? *shown : DosNameWithoutListing(component);
    directory = DosJoinHostPath(directory, component);
  }
  return view;
}

// Goes from cheap to costly: one lstat of the upper-case form, a few more to prove absence, then
// the folder's names. The result decides, not error: a name found by LookupUnlisted comes back
// with error still set by NamesOf.
std::optional<std::string> DosDriveMap::Lookup(const std::string& hostDirectory, std::string_view given,
                                               int& error) const {
  // A name already in upper case that exists as it is needs no listing: it owns its DOS name.
  // An entry whose name is the upper-case form of a valid 8.3 name owns that DOS name.
  const std::string upper = DosUpper(given);
  if ((given == upper || IsDosShortName(given)) && HostEntryExists(DosJoinHostPath(hostDirectory, upper))) return upper;
  if (AbsentWithoutListing(hostDirectory, given)) {
    error = ENOENT;
    return std::nullopt;
  }
  const DosFolderNames* names = NamesOf(hostDirectory, error);
  if (names == nullptr) return LookupUnlisted(hostDirectory, given);
  if (const std::string* real = names->Find(given)) return *real;
  error = ENOENT;
  return std::nullopt;
}

bool DosDriveMap::AbsentWithoutListing(const std::string& hostDirectory, std::string_view given) const {
  // A '~' may belong to an alias and a name that is not 8.3 may match in other ways, so both need
  // the listing.
  if (!IsDosShortName(given) || given.find('~') != std::string_view::npos) return false;
  // A folder read before is read again when it changed: its names are what a lookup goes by.
  if (folderNames_.contains(hostDirectory)) return false;
  return !HostEntryExists(DosJoinHostPath(hostDirectory, DosUpper(given))) && !LookupUnlisted(hostDirectory, given);
}

// The pointer leads into folderNames_ and holds until this folder is read again or its names are
// dropped.
const DosFolderNames* DosDriveMap::NamesOf(const std::string& hostDirectory, int& error) const {
  std::optional<DosFolderStamp> stamp = StampOfFolder(hostDirectory);
  if (!stamp) {
    error = errno;
    return nullptr;
  }
  auto kept = folderNames_.find(hostDirectory);
  if (kept != folderNames_.end() && kept->second.stamp == *stamp) return &kept->second;
  ++folderReads_;
  // Passing the remembered aliases in is what keeps DOS names stable across a second read.
  std::optional<DosFolderNames> names = DosFolderNames::Read(hostDirectory, error, *AliasesOf(hostDirectory));
  if (!names) {
    // Stale names must go, as AbsentWithoutListing takes a kept folder as one whose names can be
    // consulted. The aliases stay in aliasMemory_.
    if (kept != folderNames_.end()) folderNames_.erase(kept);
    return nullptr;
  }
  return &(folderNames_[hostDirectory] = std::move(*names));
}

// Called once the change is made, with the stamp taken before it. A folder whose names are not
// kept needs nothing: its next read sees the change.
void DosDriveMap::NoteChange(const std::string& hostDirectory, const std::optional<DosFolderStamp>& before,
                             const std::string* removed, const std::string* added) {
  auto kept = folderNames_.find(hostDirectory);
  if (kept == folderNames_.end()) return;
  // A folder that changed from outside since its names were kept is read again at its next use.
  std::optional<DosFolderStamp> now = StampOfFolder(hostDirectory);
  if (!before || kept->second.stamp != *before || !now) {
    folderNames_.erase(kept);
    return;
  }
  kept->second.Change(removed, added, *AliasesOf(hostDirectory));
  // Without the new stamp the next NamesOf would take the kernel's own change for one from outside
  // and read the whole folder again.
  kept->second.stamp = *now;
}

}  // namespace tessalum
