// A directory search stepping through its folder's listing, looking at a file only when asked.
#include "platform/dos/dos_find_data.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "platform/dos/dos_codes.h"
#include "platform/dos/dos_drive_map.h"
#include "platform/dos/dos_name_rules.h"
#include "platform/dos/dos_target.h"
#include "platform/dos/dos_time.h"
#include "platform/dos/dos_wildcard.h"

namespace tessalum {

DosSearchFolder::DosSearchFolder(std::string hostDirectory, bool open) : hostDirectory_(std::move(hostDirectory)) {
  // A failed open leaves fd_ at -1, which sends the methods below to paths. With a descriptor they
  // stay with the same folder even if it is renamed during the search.
  if (open) fd_ = ::open(hostDirectory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

DosSearchFolder::~DosSearchFolder() {
  if (fd_ >= 0) close(fd_);
}

std::optional<DosFolderStamp> DosSearchFolder::Stamp() const {
  if (fd_ < 0) return StampOfFolder(hostDirectory_);
  struct stat info {};
  if (fstat(fd_, &info) != 0) return std::nullopt;
  return StampOf(info);
}

bool DosSearchFolder::StatEntry(const std::string& realName, struct stat& info) const {
  if (fd_ < 0) return stat(DosJoinHostPath(hostDirectory_, realName).c_str(), &info) == 0;
  // Flag 0 follows symbolic links as stat does, so both branches agree and a dangling link counts
  // as gone.
  return fstatat(fd_, realName.c_str(), &info, 0) == 0;
}

bool DosSearchFolder::IsReadOnly(const std::string& realName, const struct stat& info) const {
  if (fd_ < 0) return IsDosReadOnly(AT_FDCWD, DosJoinHostPath(hostDirectory_, realName), info);
  return IsDosReadOnly(fd_, realName, info);
}

const DosFoundFile& DosFindData::Found() {
  if (!detailsDue_) return found_;
  // Cleared before the lookup, so a file that has gone is not looked up again on later calls.
  detailsDue_ = false;
  struct stat info {};
  if (folder_ == nullptr) return found_;
  ++fileLookups_;
  if (folder_->StatEntry(foundReal_, info)) {
    found_.stamp = DosFileTimeFromUnix(info.st_mtime);
    // The DOS size has 32 bits: a file of 5,368,709,120 bytes is reported as 4,294,967,295 instead
    // of wrapping to 1,073,741,824.
    found_.size = static_cast<uint32_t>(std::min<uint64_t>(static_cast<uint64_t>(info.st_size), 0xFFFFFFFFu));
    if (folder_->IsReadOnly(foundReal_, info)) found_.attributes |= dos_attr::kReadOnly;
  }
  return found_;
}

bool DosFindData::Matches(const DosListedEntry& entry) const {
  if (!fcbPattern_.empty() && !DosFcbFormsMatch(fcbPattern_, entry.fcbForm)) return false;
  return !IsDosHidden(entry.realName) || (attributes_ & dos_attr::kHidden) != 0;
}

// next_ moves on before the tests, so skipped entries are not revisited and the next call resumes
// after the one reported.
bool DosFindData::Advance() {
  if (listing_ == nullptr || folder_ == nullptr) return false;
  while (next_ < listing_->size()) {
    const DosListedEntry& entry = (*listing_)[next_++];
    if (!Matches(entry)) continue;
    if (!folderChanged_) {
      const auto now = std::chrono::steady_clock::now();
      if (now - checkedAt_ >= kStampInterval) {
        const std::optional<DosFolderStamp> stamp = folder_->Stamp();
        // A stamp that cannot be had counts as a change. The flag is not reset here, so from then
        // on matching entries are looked up without further stamp checks.
        folderChanged_ = !stamp || !listedStamp_ || *stamp != *listedStamp_;
        // The clock is read again so that the interval runs from the end of the check, not from
        // before its system call.
        checkedAt_ = std::chrono::steady_clock::now();
      }
    }
    DosEntryKind kind = entry.kind;
    // Links and entries whose type readdir did not give are kUnknown and need a stat even in an
    // unchanged folder.
    if (folderChanged_ || kind == DosEntryKind::kUnknown) {
      struct stat info {};
      ++fileLookups_;
      if (!folder_->StatEntry(entry.realName, info)) continue;  // gone since the listing was made
      kind = S_ISREG(info.st_mode)   ? DosEntryKind::kRegular
             : S_ISDIR(info.st_mode) ? DosEntryKind::kDirectory
                                     : DosEntryKind::kOther;
    }
    const bool isDirectory = kind == DosEntryKind::kDirectory;
    // Regular files pass whatever the attributes; directories must be asked for, and devices,
    // pipes and sockets are left out.
    if (kind != DosEntryKind::kRegular && !(isDirectory && (attributes_ & dos_attr::kDirectory) != 0)) continue;
    // Time and size stay zero until Found fills them in; it adds the read-only bit to the
    // attributes set here.
    found_ = DosFoundFile{entry.dosName, isDirectory ? dos_attr::kDirectory : dos_attr::kArchive, {}, 0};
    if (IsDosHidden(entry.realName)) found_.attributes |= dos_attr::kHidden;
    foundReal_ = entry.realName;
    detailsDue_ = true;
    return true;
  }
  return false;
}

}  // namespace tessalum
