// The drives of the DOS stand-in: for each letter that names a drive, the Linux folder that is its
// root and its current directory (as real names below the root and as DOS shows it); which drive is
// current; and how a DOS name is taken apart and walked, component by component, to the real Linux
// names it stands for.
#pragma once

#include <array>
#include <map>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/dos_directory_view.h"
#include "platform/dos/dos_errno.h"
#include "platform/dos/dos_folder_names.h"

namespace tessalum {

struct DosDrive {
  std::string root;                  // absolute Linux folder
  std::vector<std::string> current;  // real names below the root
  std::string currentView;           // DOS view of the current directory, without leading backslash
};

// A name taken apart: its drive (0 = A), its components (trailing spaces removed, empty ones
// dropped) and whether it starts at the root.
struct DosParsedName {
  uint8_t drive = 0;
  bool absolute = false;
  std::vector<std::string> components;
};

// The real names below the drive root that a walk reached, or the failure that stopped it.
struct DosWalk {
  std::optional<DosFailure> failure;
  std::vector<std::string> real;
};

class DosDriveMap {
 public:
  static constexpr uint8_t kDriveCount = 26;
  // The longest DOS view of a current directory (64 bytes with its zero byte).
  static constexpr std::size_t kCurrentDirectoryLimit = 63;

  DosDrive* Drive(uint8_t index);
  const DosDrive* Drive(uint8_t index) const;
  uint8_t Current() const { return current_; }
  void SetCurrent(uint8_t index) { current_ = index; }
  void Map(uint8_t index, std::string root);
  void Unmap(uint8_t index);

  // nullopt when the name names a drive that does not exist.
  std::optional<DosParsedName> Parse(std::string_view name) const;

  // Walks the first count components as directories from the root or the current directory.
  DosWalk Walk(const DosParsedName& name, std::size_t count) const;

  std::string HostPath(uint8_t drive, const std::vector<std::string>& real) const;
  // "HOME\USER" for the real names home, user; aliases where names are not valid 8.3 names.
  std::string ViewOf(uint8_t drive, const std::vector<std::string>& real) const;

  // The real name in hostDirectory that a given component stands for; nullopt with errno in error.
  std::optional<std::string> Lookup(const std::string& hostDirectory, std::string_view given,
                                    int& error) const;
  // In a folder not read yet (or whose names were let go), a valid 8.3 name without a '~' (so no alias)
  // none of whose forms (upper case, as given, lower case) is there: it names nothing, and the
  // folder need not be read to say so. Reading 50,000 names to find one missing would cost a save
  // more than all the rest of it. An entry whose name mixes the cases is found once the folder is
  // read (by a listing, an alias, a name that is not 8.3 or a form that is there).
  bool AbsentWithoutListing(const std::string& hostDirectory, std::string_view given) const;

  // The aliases handed out in a Linux folder so far, kept for the whole run.
  DosAliasMemory* AliasesOf(const std::string& hostDirectory) const {
    return &aliasMemory_[hostDirectory];
  }

  // The names of a folder and their DOS names, read only when it is new or changed from outside
  // since (the aliases shown before kept); nullptr with
  // errno in error when it cannot be listed.
  const DosFolderNames* NamesOf(const std::string& hostDirectory, int& error) const;
  // For a change the kernel makes in a folder: its stamp before, then the entry removed and the one
  // added; kept names are changed in place when nothing else changed the folder meanwhile.
  std::optional<DosFolderStamp> StampBefore(const std::string& hostDirectory) const {
    return StampOfFolder(hostDirectory);
  }
  void NoteChange(const std::string& hostDirectory, const std::optional<DosFolderStamp>& before,
                  const std::string* removed, const std::string* added);
  // How many times a folder was read.
  uint64_t FolderReads() const { return folderReads_; }

 private:
  std::array<std::optional<DosDrive>, kDriveCount> drives_;
  // Listing a directory hands out aliases; remembering them is part of reading, hence mutable.
  mutable std::map<std::string, DosAliasMemory> aliasMemory_;
  mutable std::map<std::string, DosFolderNames> folderNames_;
  mutable uint64_t folderReads_ = 0;
  uint8_t current_ = 2;
};

std::string DosJoinHostPath(const std::string& directory, std::string_view name);

}  // namespace tessalum
