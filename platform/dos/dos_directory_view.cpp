// Handing out DOS names and aliases to the entries of a directory.
#include "platform/dos/dos_directory_view.h"

#include <algorithm>
#include <map>
#include <unordered_set>

#include "platform/dos/dos_name_rules.h"

namespace tessalum {

namespace {

// The entries of the names, once each, in byte order, none named yet.
std::vector<DosDirectoryEntry> SortedEntries(std::vector<std::string> realNames) {
  if (!std::is_sorted(realNames.begin(), realNames.end())) std::sort(realNames.begin(), realNames.end());
  realNames.erase(std::unique(realNames.begin(), realNames.end()), realNames.end());
  std::vector<DosDirectoryEntry> entries;
  entries.reserve(realNames.size());
  for (std::string& name : realNames) entries.push_back({std::move(name), {}});
  return entries;
}

}  // namespace

DosDirectoryView::DosDirectoryView(std::vector<std::string> realNames, DosAliasMemory* memory)
    : entries_(SortedEntries(std::move(realNames))) {
  if (NameShortNames()) NameTheRest(memory);
  if (memory != nullptr) *memory = AliasesToRemember();
}

bool DosDirectoryView::HasEntryNamed(const std::string& name) const {
  auto at = std::lower_bound(entries_.begin(), entries_.end(), name,
                             [](const DosDirectoryEntry& entry, const std::string& n) { return entry.realName < n; });
  return at != entries_.end() && at->realName == name;
}

bool DosDirectoryView::NameShortNames() {
  // On a clash the entry already in upper case wins, else the first in byte order. An entry in upper
  // case owns its form (no other has its name); one in another case owns it when no entry has it as
  // its name and none before took it.
  std::unordered_set<std::string> takenInAnotherCase;
  bool unnamedLeft = false;
  for (DosDirectoryEntry& entry : entries_) {
    if (!IsDosShortName(entry.realName)) {
      unnamedLeft = true;
      continue;
    }
    std::string upper = DosUpper(entry.realName);
    if (upper == entry.realName || (!HasEntryNamed(upper) && takenInAnotherCase.insert(upper).second)) {
      entry.dosName = std::move(upper);
    } else {
      unnamedLeft = true;
    }
  }
  return unnamedLeft;
}

void DosDirectoryView::NameTheRest(const DosAliasMemory* remembered) {
  std::unordered_set<std::string> used;
  used.reserve(entries_.size());
  for (const DosDirectoryEntry& entry : entries_) {
    if (!entry.dosName.empty()) used.insert(entry.dosName);
  }
  auto give = [&used](DosDirectoryEntry& entry, const std::string& name) {
    entry.dosName = name;
    used.insert(name);
  };

  // Entries shown before keep the alias they had, unless a valid 8.3 name has come to own it.
  if (remembered != nullptr) {
    for (DosDirectoryEntry& entry : entries_) {
      if (!entry.dosName.empty()) continue;
      auto alias = remembered->find(entry.realName);
      if (alias != remembered->end() && !used.contains(alias->second)) give(entry, alias->second);
    }
  }

  // Everything else gets the first free alias of its stem and extension.
  std::map<std::string, unsigned> nextNumber;
  for (DosDirectoryEntry& entry : entries_) {
    if (!entry.dosName.empty()) continue;
    const DosAliasParts parts = DosAliasPartsOf(entry.realName);
    unsigned& number = nextNumber[parts.stem + '.' + parts.extension];
    std::string alias;
    do {
      alias = DosAliasWithNumber(parts, ++number);
    } while (used.contains(alias));
    give(entry, alias);
  }
}

DosAliasMemory DosDirectoryView::AliasesToRemember() const {
  DosAliasMemory aliases;
  for (const DosDirectoryEntry& entry : entries_) {
    if (entry.dosName != DosUpper(entry.realName)) aliases.emplace(entry.realName, entry.dosName);
  }
  return aliases;
}

std::string DosNameWithoutListing(std::string_view realName) {
  if (IsDosShortName(realName)) return DosUpper(realName);
  return DosAliasWithNumber(DosAliasPartsOf(realName), 1);
}

}  // namespace tessalum
