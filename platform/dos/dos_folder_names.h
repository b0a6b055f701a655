// The names of one Linux folder as the kernel keeps them between calls: every real name, and for
// each upper-case form the entries that share it. They hold as of the folder's
// stamp (identity and modification time): a folder changed from outside is read again at its next
// use, and the kernel's own creates, renames and deletes change the names in place, so saving
// beside many files reads their folder once, not at every call. With the real names it keeps the
// DOS name each entry is shown under (DosDirectoryView's rules), handed out once when the folder is
// read and then changed only where a create, rename or delete changes them, as a whole new view
// with the names shown before remembered would: the alias table is never built again for a lookup.
// It also keeps each entry's kind as the folder read said it (no file is looked at), and hands out
// the entries in order of their DOS names, the order searches report them in, without sorting.
// A read makes only that listing; the tables by real, upper-case and DOS name are made from it at
// the first lookup or change, so a search of a folder read again (a first list open) builds none.
// Invariants: every entry has one DOS name, no two share one, the alias memory holds exactly the
// entries shown under another name than their upper-case form.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/dos_directory_view.h"

namespace tessalum {

struct DosFolderStamp {
  dev_t device = 0;
  ino_t inode = 0;
  int64_t seconds = 0;
  int64_t nanoseconds = 0;
  bool operator==(const DosFolderStamp&) const = default;
};

// nullopt with errno set when the folder cannot be looked at.
std::optional<DosFolderStamp> StampOfFolder(const std::string& hostDirectory);
DosFolderStamp StampOf(const struct stat& info);

// What kind of entry a folder read named. kUnknown: a symbolic link (what it points to decides),
// an entry the file system did not say, or one the kernel added itself; it is looked at when a
// search comes to it.
enum class DosEntryKind : uint8_t {
  kRegular,
  kDirectory,
  kOther,
  kUnknown,
};

struct DosListedEntry {
  std::string dosName;
  std::string realName;
  DosEntryKind kind = DosEntryKind::kUnknown;
  std::string fcbForm;  // the DOS name in its 11 positions, for wildcard searches
};

// A folder's entries in byte order of their DOS names. Never changed once made: a search keeps the
// one it started with while the kernel's own changes make the folder a new one.
using DosFolderListing = std::vector<DosListedEntry>;

class DosFolderNames {
 public:
  // Reads the folder once and names its entries, those in memory keeping their aliases; memory is
  // left holding the aliases now shown. nullopt with errno in error when it cannot be listed.
  static std::optional<DosFolderNames> Read(const std::string& hostDirectory, int& error,
                                            DosAliasMemory& memory);

  // The real name a name given by a program stands for: the entry shown under it (upper-cased),
  // else the one of exactly that real name, else the first in byte order that matches it without
  // regard to case, else the one shown under DOS's short form of it. nullptr when none.
  const std::string* Find(std::string_view given) const;
  // Real name to DOS name, in byte order of the real names.
  std::map<std::string, std::string, std::less<>> DosNames() const;
  // The DOS name of a real name; nullptr when the folder holds no such entry.
  const std::string* DosNameOf(std::string_view realName) const;
  // Every entry in order of DOS names; made with the read, and after a change at the next search.
  std::shared_ptr<const DosFolderListing> Listing() const;

  // The kernel removed and added an entry (either may be null); the DOS names and memory follow.
  void Change(const std::string* removed, const std::string* added, DosAliasMemory& memory);

  DosFolderStamp stamp;

 private:
  // Gives an upper-case 8.3 form to the entry that owns it; the entry it leaves joins unnamed.
  void SettleForm(const std::string& form, std::set<std::string>& unnamed, DosAliasMemory& memory);
  void Name(const std::string& real, const std::string& dosName);
  void Unname(const std::string& real);
  // Fills the tables below from the listing when a read left them to be made.
  void MakeTables() const;

  // Every entry by its upper-case form. The tables are empty until made (tablesMade_), and then
  // kept in step with every change.
  mutable bool tablesMade_ = true;
  mutable std::map<std::string, std::set<std::string>> byUpper_;
  struct Named {
    std::string dosName;  // "" while the entry awaits its name
    DosEntryKind kind = DosEntryKind::kUnknown;
  };
  mutable std::map<std::string, Named, std::less<>> dosOfReal_;
  mutable std::map<std::string, std::string, std::less<>> realOfDos_;  // in byte order of the DOS names
  mutable std::shared_ptr<const DosFolderListing> listing_;            // null after a change until asked for
};

}  // namespace tessalum
