// The disk transfer area of a directory search (functions 0x4E and 0x4F): the entry the search
// reported last and where it goes on. A search walks the matching entries of its folder's listing in
// the order of their DOS names; it names an entry from the listing and looks at the file itself
// (size, time, read-only flag) only when the program asks for them, so a search that only counts or
// names the entries of a big folder never looks into its files. An entry is reported only while it
// is there: when the folder changed since its listing was made (its stamp, checked at every step),
// each entry is looked up before it is reported, and one that went away is skipped, as DOS would.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/dos/dos_folder_names.h"

namespace tessalum {

// A packed DOS time (hours << 11 | minutes << 5 | seconds / 2) and date ((year - 1980) << 9 |
// month << 5 | day).
struct DosFileTime {
  uint16_t time = 0;
  uint16_t date = 0;
  bool operator==(const DosFileTime&) const = default;
};

// One directory entry as a search reports it.
struct DosFoundFile {
  std::string name;  // the DOS view, at most 12 characters
  uint16_t attributes = 0;
  DosFileTime stamp;
  uint32_t size = 0;
};

// The folder a search runs in, open for as long as a copy of the search is kept.
class DosSearchFolder {
 public:
  // Opens the folder to look entries up in; without it (it cannot be opened) entries are looked up
  // by path.
  explicit DosSearchFolder(std::string hostDirectory, bool open);
  ~DosSearchFolder();
  DosSearchFolder(const DosSearchFolder&) = delete;
  DosSearchFolder& operator=(const DosSearchFolder&) = delete;

  // The folder's stamp now; nullopt when it cannot be looked at.
  std::optional<DosFolderStamp> Stamp() const;
  // stat of an entry, following a symbolic link; false with errno set when there is none.
  bool StatEntry(const std::string& realName, struct stat& info) const;
  bool IsReadOnly(const std::string& realName, const struct stat& info) const;

 private:
  std::string hostDirectory_;
  int fd_ = -1;
};

class DosFindData {
 public:
  static constexpr std::chrono::nanoseconds kStampInterval{1000};

  // The entry reported last; its size, time and read-only flag are looked up at the first call
  // after the report (zero size and time when the file went away meanwhile).
  const DosFoundFile& Found();
  // Its name alone, which needs no look at the file.
  const std::string& FoundName() const { return found_.name; }
  // How many times this search looked at a file (a stat of an entry), for tests.
  std::size_t FileLookups() const { return fileLookups_; }

 private:
  friend class DosKernel;
  // Reports the next entry that matches; false when none is left.
  bool Advance();
  bool Matches(const DosListedEntry& entry) const;

  DosFoundFile found_;
  std::string foundReal_;
  bool detailsDue_ = false;
  std::shared_ptr<const DosFolderListing> listing_;  // the candidates, in order of DOS names
  std::size_t next_ = 0;
  std::string fcbPattern_;  // empty: every candidate matches by name
  uint16_t attributes_ = 0;
  std::shared_ptr<const DosSearchFolder> folder_;
  std::optional<DosFolderStamp> listedStamp_;  // the folder's stamp the listing holds for
  bool folderChanged_ = true;                  // once seen changed, every entry is looked up
  // When the folder's stamp was last found unchanged. A step that comes within kStampInterval of it
  // trusts that check: a change from outside that close is concurrent with the step, which no
  // check could order anyway, and counting 50,000 matches then costs a few thousand looks at the
  // folder instead of one at every step.
  std::chrono::steady_clock::time_point checkedAt_{};
  std::size_t fileLookups_ = 0;
};

}  // namespace tessalum
