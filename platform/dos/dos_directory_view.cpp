// Listing a directory and handing out DOS names and aliases to its entries.
#include "platform/dos/dos_directory_view.h"

#include <dirent.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <set>

#include "platform/dos/dos_names.h"

namespace tessalum {

DosDirectoryView::DosDirectoryView(std::vector<std::string> realNames, DosAliasMemory* memory) {
  std::sort(realNames.begin(), realNames.end());
  realNames.erase(std::unique(realNames.begin(), realNames.end()), realNames.end());
  entries_.reserve(realNames.size());
  for (std::string& name : realNames) entries_.push_back({std::move(name), {}});

  // Valid 8.3 names keep their upper-case form; on a clash the entry already in upper case wins,
  // else the first in byte order.
  std::map<std::string, std::size_t> owner;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (!IsDosShortName(entries_[i].realName)) continue;
    const std::string upper = DosUpper(entries_[i].realName);
    auto found = owner.find(upper);
    if (found == owner.end()) {
      owner.emplace(upper, i);
    } else if (entries_[i].realName == upper) {
      found->second = i;
    }
  }
  std::set<std::string> used;
  for (const auto& [name, index] : owner) {
    entries_[index].dosName = name;
    used.insert(name);
  }

  // Entries shown before keep the alias they had, unless a valid 8.3 name has come to own it.
  if (memory != nullptr) {
    for (DosDirectoryEntry& entry : entries_) {
      if (!entry.dosName.empty()) continue;
      auto remembered = memory->find(entry.realName);
      if (remembered == memory->end() || used.contains(remembered->second)) continue;
      entry.dosName = remembered->second;
      used.insert(remembered->second);
    }
  }

  // Everything else gets the first free alias of its stem and extension.
  std::map<std::string, unsigned> nextNumber;
  for (DosDirectoryEntry& entry : entries_) {
    if (!entry.dosName.empty()) continue;
    const DosAliasParts parts = DosAliasPartsOf(entry.realName);
    std::string key = parts.stem;
    key += '.';
    key += parts.extension;
    unsigned& number = nextNumber[key];
    std::string alias;
    do {
      alias = DosAliasWithNumber(parts, ++number);
    } while (used.contains(alias));
    entry.dosName = alias;
    used.insert(alias);
  }

  if (memory != nullptr) {
    memory->clear();
    for (const DosDirectoryEntry& entry : entries_) {
      if (entry.dosName != DosUpper(entry.realName)) memory->emplace(entry.realName, entry.dosName);
    }
  }
}

std::optional<DosDirectoryView> DosDirectoryView::Read(const std::string& hostDirectory, int& error,
                                                       DosAliasMemory* memory) {
  DIR* directory = opendir(hostDirectory.c_str());
  if (directory == nullptr) {
    error = errno;
    return std::nullopt;
  }
  std::vector<std::string> names;
  errno = 0;
  while (const dirent* entry = readdir(directory)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  const int readError = errno;
  closedir(directory);
  if (readError != 0) {
    error = readError;
    return std::nullopt;
  }
  return DosDirectoryView(std::move(names), memory);
}

const DosDirectoryEntry* DosDirectoryView::Find(std::string_view given) const {
  const std::string upper = DosUpper(given);
  for (const DosDirectoryEntry& entry : entries_) {
    if (entry.dosName == upper) return &entry;
  }
  if (const DosDirectoryEntry* exact = FindReal(given)) return exact;
  for (const DosDirectoryEntry& entry : entries_) {
    if (DosEqualIgnoringCase(entry.realName, given)) return &entry;
  }
  if (std::optional<std::string> shortForm = DosShortFormOf(given); shortForm && *shortForm != upper) {
    for (const DosDirectoryEntry& entry : entries_) {
      if (entry.dosName == *shortForm) return &entry;
    }
  }
  return nullptr;
}

const DosDirectoryEntry* DosDirectoryView::FindReal(std::string_view realName) const {
  auto found = std::lower_bound(entries_.begin(), entries_.end(), realName,
                                [](const DosDirectoryEntry& entry, std::string_view name) {
                                  return entry.realName < name;
                                });
  return found != entries_.end() && found->realName == realName ? &*found : nullptr;
}

bool IsPlainShortName(std::string_view name) {
  return IsDosShortName(name) && name.find('~') == std::string_view::npos;
}

DosNameScan ScanForShortName(const std::string& hostDirectory, std::string_view name) {
  DosNameScan scan;
  DIR* directory = opendir(hostDirectory.c_str());
  if (directory == nullptr) {
    scan.error = errno;
    return scan;
  }
  const std::string upper = DosUpper(name);
  for (;;) {
    errno = 0;
    const dirent* entry = readdir(directory);
    if (entry == nullptr) {
      scan.error = errno;
      break;
    }
    const std::string_view real = entry->d_name;
    if (!DosEqualIgnoringCase(real, upper)) continue;
    if (real == upper) {
      scan.realName = std::string(real);
      break;
    }
    if (!scan.realName || real < *scan.realName) scan.realName = std::string(real);
  }
  closedir(directory);
  scan.listed = scan.error == 0;
  if (!scan.listed) scan.realName.reset();
  return scan;
}

std::string DosNameWithoutListing(std::string_view realName) {
  if (IsDosShortName(realName)) return DosUpper(realName);
  return DosAliasWithNumber(DosAliasPartsOf(realName), 1);
}

}  // namespace tessalum
