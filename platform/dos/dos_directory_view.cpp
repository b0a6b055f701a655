// Handing out DOS names and aliases to the entries of a directory.
#include "platform/dos/dos_directory_view.h"

#include <algorithm>
#include <map>
#include <unordered_set>

#include "platform/dos/dos_names.h"

namespace tessalum {

DosDirectoryView::DosDirectoryView(std::vector<std::string> realNames, DosAliasMemory* memory) {
  if (!std::is_sorted(realNames.begin(), realNames.end())) std::sort(realNames.begin(), realNames.end());
  realNames.erase(std::unique(realNames.begin(), realNames.end()), realNames.end());
  entries_.reserve(realNames.size());
  for (std::string& name : realNames) entries_.push_back({std::move(name), {}});

  // Valid 8.3 names keep their upper-case form; on a clash the entry already in upper case wins,
  // else the first in byte order. An entry in upper case owns its form (no other has its name);
  // one in another case owns it when no entry has it as its name and none before took it.
  auto hasEntryNamed = [this](const std::string& name) {
    auto at = std::lower_bound(entries_.begin(), entries_.end(), name,
                               [](const DosDirectoryEntry& entry, const std::string& n) { return entry.realName < n; });
    return at != entries_.end() && at->realName == name;
  };
  std::unordered_set<std::string> takenInAnotherCase;
  bool unnamedLeft = false;
  for (DosDirectoryEntry& entry : entries_) {
    if (!IsDosShortName(entry.realName)) {
      unnamedLeft = true;
      continue;
    }
    std::string upper = DosUpper(entry.realName);
    if (upper == entry.realName || (!hasEntryNamed(upper) && takenInAnotherCase.insert(upper).second)) {
      entry.dosName = std::move(upper);
    } else {
      unnamedLeft = true;
    }
  }
  // The names in use, needed only when some entry is still to be named.
  std::unordered_set<std::string> used;
  if (unnamedLeft) {
    used.reserve(entries_.size());
    for (const DosDirectoryEntry& entry : entries_) {
      if (!entry.dosName.empty()) used.insert(entry.dosName);
    }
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

std::string DosNameWithoutListing(std::string_view realName) {
  if (IsDosShortName(realName)) return DosUpper(realName);
  return DosAliasWithNumber(DosAliasPartsOf(realName), 1);
}

}  // namespace tessalum
