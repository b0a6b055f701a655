// The DOS view of one Linux directory: every entry (but "." and "..") with the name DOS programs see
// it under. A valid 8.3 name is shown in upper case; a name that is not, or that loses a clash of
// upper-case forms (the entry already in upper case wins, then the first in byte order), gets a
// BASE~N.EXT alias unique in the directory. Aliases are handed out in byte order of the real names,
// so the same directory always shows the same names.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tessalum {

struct DosDirectoryEntry {
  std::string realName;
  std::string dosName;
};

// The aliases one directory has handed out, by real name. A name keeps the alias it was first shown
// under for as long as it stays in the directory, whatever entries come and go beside it, as DOS
// names are fixed once given: a path kept by a program never comes to name another entry.
using DosAliasMemory = std::map<std::string, std::string>;

class DosDirectoryView {
 public:
  // With a memory, entries it knows keep their aliases, new ones get the first free aliases, and
  // the memory is left holding the aliases of the entries now present.
  explicit DosDirectoryView(std::vector<std::string> realNames, DosAliasMemory* memory = nullptr);

  // In byte order of the real names.
  const std::vector<DosDirectoryEntry>& Entries() const { return entries_; }

 private:
  bool HasEntryNamed(const std::string& name) const;
  // Gives the valid 8.3 names their upper-case form; true when an entry is left without a name.
  bool NameShortNames();
  // Gives each entry left its remembered alias while no other name holds it, else the first free
  // alias of its stem and extension.
  void NameTheRest(const DosAliasMemory* remembered);
  // By real name, the entries not shown under their upper-case form.
  DosAliasMemory AliasesToRemember() const;

  std::vector<DosDirectoryEntry> entries_;
};

// The name an entry is shown under when its directory cannot be listed: its upper-case form if it is
// a valid 8.3 name, else its first alias.
std::string DosNameWithoutListing(std::string_view realName);

}  // namespace tessalum
