// Handing out DOS names and aliases to the entries of a directory.
#include "platform/dos/dos_directory_view.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "platform/dos/dos_names.h"

namespace tessalum {

DosDirectoryView::DosDirectoryView(std::vector<std::string> realNames, DosAliasMemory* memory) {
  if (!std::is_sorted(realNames.begin(), realNames.end())) std::sort(realNames.begin(), realNames.end());
  realNames.erase(std::unique(realNames.begin(), realNames.end()), realNames.end());
  entries_.reserve(realNames.size());
  for (std::string& name : realNames) entries_.push_back({std::move(name), {}});

  // Valid 8.3 names keep their upper-case form; on a clash the entry already in upper case wins,
  // else the first in byte order.
  std::unordered_map<std::string, std::size_t> owner;
  owner.reserve(entries_.size());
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
  std::unordered_set<std::string> used;
  used.reserve(entries_.size());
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

std::string DosNameWithoutListing(std::string_view realName) {
  if (IsDosShortName(realName)) return DosUpper(realName);
  return DosAliasWithNumber(DosAliasPartsOf(realName), 1);
}

}  // namespace tessalum
