// The DOS view of one Linux directory: every entry (but "." and "..") with the name DOS programs see
// it under. A valid 8.3 name is shown in upper case; a name that is not, or that loses a clash of
// upper-case forms (the entry already in upper case wins, then the first in byte order), gets a
// BASE~N.EXT alias unique in the directory. Aliases are handed out in byte order of the real names,
// so the same directory always shows the same names.
#pragma once

#include <map>
#include <optional>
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

  // Lists hostDirectory; nullopt with errno in error when it cannot be read.
  static std::optional<DosDirectoryView> Read(const std::string& hostDirectory, int& error,
                                              DosAliasMemory* memory = nullptr);

  // In byte order of the real names.
  const std::vector<DosDirectoryEntry>& Entries() const { return entries_; }

  // The entry a name given by a program stands for: the one shown under that name (upper-cased),
  // else the one of exactly that real name, else one whose real name matches without regard to
  // case, else the one shown under DOS's short form of the name. nullptr when none.
  const DosDirectoryEntry* Find(std::string_view given) const;

  // The entry of a real name, nullptr when none.
  const DosDirectoryEntry* FindReal(std::string_view realName) const;

 private:
  std::vector<DosDirectoryEntry> entries_;
};

// What one pass over a directory found for a name: whether the directory could be read (errno in
// error when not) and the real name of the entry the name stands for, if any.
struct DosNameScan {
  bool listed = false;
  int error = 0;
  std::optional<std::string> realName;
};

// True for a valid 8.3 name without "~". Every alias carries a "~", so such a name can stand only
// for an entry of the same name in another case: the one already in upper case, else the first in
// byte order, which is the entry a full view shows under it. ScanForShortName finds that entry in
// one pass, without sorting the directory or handing out aliases.
bool IsPlainShortName(std::string_view name);
DosNameScan ScanForShortName(const std::string& hostDirectory, std::string_view name);

// The name an entry is shown under when its directory cannot be listed: its upper-case form if it is
// a valid 8.3 name, else its first alias.
std::string DosNameWithoutListing(std::string_view realName);

}  // namespace tessalum
