// Reading a folder's names once and keeping them in step with the kernel's own changes.
#include "platform/dos/dos_folder_names.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "platform/dos/dos_name_rules.h"
#include "platform/dos/dos_wildcard.h"

namespace tessalum {

namespace {

DosEntryKind KindOfDirectoryEntry(unsigned char type) {
  switch (type) {
    case DT_REG: return DosEntryKind::kRegular;
    case DT_DIR: return DosEntryKind::kDirectory;
    case DT_LNK:
    case DT_UNKNOWN: return DosEntryKind::kUnknown;
    default: return DosEntryKind::kOther;
  }
}

// In byte order of DOS names; entries mostly come in that order already (in byte order of their real
// names), so the check is what usually runs.
void SortByDosName(DosFolderListing& listing) {
  auto byDosName = [](const DosListedEntry& a, const DosListedEntry& b) { return a.dosName < b.dosName; };
  if (!std::is_sorted(listing.begin(), listing.end(), byDosName)) std::sort(listing.begin(), listing.end(), byDosName);
}

}  // namespace

DosFolderStamp StampOf(const struct stat& info) {
  return DosFolderStamp{info.st_dev, info.st_ino, static_cast<int64_t>(info.st_mtim.tv_sec),
                        static_cast<int64_t>(info.st_mtim.tv_nsec)};
}

std::optional<DosFolderStamp> StampOfFolder(const std::string& hostDirectory) {
  struct stat info {};
  if (stat(hostDirectory.c_str(), &info) != 0) return std::nullopt;
  return StampOf(info);
}

std::optional<DosFolderNames> DosFolderNames::Read(const std::string& hostDirectory, int& error,
                                                   DosAliasMemory& memory) {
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
  std::vector<std::pair<std::string, DosEntryKind>> read;
  errno = 0;
  while (const dirent* entry = readdir(directory)) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    read.emplace_back(name, KindOfDirectoryEntry(entry->d_type));
  }
  const int readError = errno;
  closedir(directory);
  if (readError != 0) {
    error = readError;
    return std::nullopt;
  }
  // In byte order of the real names, the order the view keeps, so that kinds and entries pair up.
  std::sort(read.begin(), read.end());
  std::vector<std::string> listed;
  std::vector<DosEntryKind> kinds;
  listed.reserve(read.size());
  kinds.reserve(read.size());
  for (auto& [name, kind] : read) {
    listed.push_back(std::move(name));
    kinds.push_back(kind);
  }
  const DosDirectoryView view(std::move(listed), &memory);
  const bool paired = view.Entries().size() == kinds.size();  // else each kind is looked up when reported
  auto listing = std::make_shared<DosFolderListing>();
  listing->reserve(view.Entries().size());
  for (const DosDirectoryEntry& entry : view.Entries()) {
    const DosEntryKind kind = paired ? kinds[listing->size()] : DosEntryKind::kUnknown;
    listing->push_back({entry.dosName, entry.realName, kind, DosFcbForm(entry.dosName)});
  }
  SortByDosName(*listing);
  names.listing_ = std::move(listing);
  names.tablesMade_ = false;
  return names;
}

void DosFolderNames::MakeTables() const {
  if (tablesMade_) return;
  tablesMade_ = true;
  // The listing is in order of DOS names, which is mostly that of the real names and upper-case
  // forms too: inserting at the end is then constant time, and right anyway.
  for (const DosListedEntry& entry : *listing_) {
    auto group = byUpper_.try_emplace(byUpper_.end(), DosUpper(entry.realName));
    group->second.insert(group->second.end(), entry.realName);
    dosOfReal_.emplace_hint(dosOfReal_.end(), entry.realName, Named{entry.dosName, entry.kind});
    realOfDos_.emplace_hint(realOfDos_.end(), entry.dosName, entry.realName);
  }
}

const std::string* DosFolderNames::Find(std::string_view given) const {
  MakeTables();
  const std::string upper = DosUpper(given);
  if (auto shown = realOfDos_.find(upper); shown != realOfDos_.end()) return &shown->second;
  if (auto exact = dosOfReal_.find(given); exact != dosOfReal_.end()) return &exact->first;
  if (auto group = byUpper_.find(upper); group != byUpper_.end()) return &*group->second.begin();
  if (std::optional<std::string> shortForm = DosShortFormOf(given); shortForm && *shortForm != upper) {
    if (auto shown = realOfDos_.find(*shortForm); shown != realOfDos_.end()) return &shown->second;
  }
  return nullptr;
}

const std::string* DosFolderNames::DosNameOf(std::string_view realName) const {
  MakeTables();
  auto found = dosOfReal_.find(realName);
  return found != dosOfReal_.end() ? &found->second.dosName : nullptr;
}

std::map<std::string, std::string, std::less<>> DosFolderNames::DosNames() const {
  MakeTables();
  std::map<std::string, std::string, std::less<>> names;
  for (const auto& [real, named] : dosOfReal_) names.emplace_hint(names.end(), real, named.dosName);
  return names;
}

std::shared_ptr<const DosFolderListing> DosFolderNames::Listing() const {
  if (listing_ == nullptr) {
    auto listing = std::make_shared<DosFolderListing>();
    listing->reserve(dosOfReal_.size());
    for (const auto& [real, named] : dosOfReal_) {
      listing->push_back({named.dosName, real, named.kind, DosFcbForm(named.dosName)});
    }
    SortByDosName(*listing);
    listing_ = std::move(listing);
  }
  return listing_;
}

void DosFolderNames::Name(const std::string& real, const std::string& dosName) {
  dosOfReal_[real].dosName = dosName;
  realOfDos_[dosName] = real;
}

void DosFolderNames::Unname(const std::string& real) {
  auto entry = dosOfReal_.find(real);
  if (entry == dosOfReal_.end() || entry->second.dosName.empty()) return;
  realOfDos_.erase(entry->second.dosName);
  entry->second.dosName.clear();
}

void DosFolderNames::Change(const std::string* removed, const std::string* added, DosAliasMemory& memory) {
  std::set<std::string> forms;    // upper-case 8.3 forms whose owner may change
  std::set<std::string> unnamed;  // in byte order, the order aliases are handed out in
  MakeTables();
  listing_.reset();
  if (removed != nullptr && dosOfReal_.contains(*removed)) {
    Unname(*removed);
    dosOfReal_.erase(*removed);
    memory.erase(*removed);
    const std::string upper = DosUpper(*removed);
    auto group = byUpper_.find(upper);
    group->second.erase(*removed);
    if (group->second.empty()) byUpper_.erase(group);
    if (IsDosShortName(*removed)) forms.insert(upper);
  }
  if (added != nullptr && !dosOfReal_.contains(*added)) {
    dosOfReal_.emplace(*added, Named{});
    const std::string upper = DosUpper(*added);
    byUpper_[upper].insert(*added);
    unnamed.insert(*added);
    if (IsDosShortName(*added)) forms.insert(upper);
  }
  for (const std::string& form : forms) SettleForm(form, unnamed, memory);
  for (const std::string& real : unnamed) {
    const DosAliasParts parts = DosAliasPartsOf(real);
    std::string alias;
    unsigned number = 0;
    do {
      alias = DosAliasWithNumber(parts, ++number);
    } while (realOfDos_.contains(alias));
    Name(real, alias);
    memory[real] = alias;
  }
}

void DosFolderNames::SettleForm(const std::string& form, std::set<std::string>& unnamed,
                                DosAliasMemory& memory) {
  // The form belongs to the entry already in upper case, else the first in byte order; whoever
  // showed under it before (another case, or an alias that came to be a real name) takes an alias.
  auto group = byUpper_.find(form);
  if (group == byUpper_.end()) return;  // no entry of that form: whoever shows under it keeps it
  const std::string owner = group->second.contains(form) ? form : *group->second.begin();
  auto holder = realOfDos_.find(form);
  if (holder != realOfDos_.end() && holder->second == owner) return;
  if (holder != realOfDos_.end()) {
    const std::string displaced = holder->second;
    Unname(displaced);
    unnamed.insert(displaced);
  }
  Unname(owner);
  Name(owner, form);
  unnamed.erase(owner);
  memory.erase(owner);
}

}  // namespace tessalum
