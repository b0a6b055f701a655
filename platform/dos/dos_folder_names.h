// The names of one Linux folder as the kernel keeps them between calls: every real name, and for
// each upper-case form of a valid 8.3 name the entries that share it. They hold as of the folder's
// stamp (identity and modification time): a folder changed from outside is read again at its next
// use, and the kernel's own creates, renames and deletes change the names in place, so saving
// beside many files reads their folder once, not at every call.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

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

class DosFolderNames {
 public:
  // Reads the folder once; nullopt with errno in error when it cannot be listed.
  static std::optional<DosFolderNames> Read(const std::string& hostDirectory, int& error);

  // In byte order, without "." and "..".
  const std::set<std::string>& Names() const { return names_; }
  // The entry a valid 8.3 name without "~" stands for: the one of its upper-case form, else the
  // first in byte order that matches it without regard to case. nullopt when none.
  std::optional<std::string> ShortNameOwner(std::string_view name) const;

  void Add(const std::string& realName);
  void Remove(const std::string& realName);

  DosFolderStamp stamp;

 private:
  std::set<std::string> names_;
  std::map<std::string, std::set<std::string>> byUpper_;
};

}  // namespace tessalum
