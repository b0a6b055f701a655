// Testing, counting, listing, creating, copying, renaming, deleting and writing files; changing
// directory; probing.
#include "dos/file_operations.h"

#include <algorithm>
#include <array>

#include "dos/dos_call_guard.h"
#include "dos/dos_error.h"
#include "dos/dos_name_buffer.h"

namespace tessalum {

namespace {

// Searches list ordinary files, hidden and system ones included, never directories.
constexpr uint16_t kSearchAttributes = dos_attr::kHidden | dos_attr::kSystem;

// Keeps the bit pattern: -1 becomes 0xFFFF.
uint16_t Unsigned(int16_t handle) { return static_cast<uint16_t>(handle); }

// Both codes mean that the search ran and found nothing. A missing path is not among them, so
// callers still record it as 76.
bool IsNoMatch(uint32_t code) { return code == dos_code::kFileNotFound || code == dos_code::kNoMoreFiles; }

// Records a failed create of the name in buffer; access denied is refined by what the name is now.
void RecordCreateFailure(DosCallGuard& guard, uint32_t code, const char* name) {
  uint32_t index = code;
  if (code == dos_code::kAccessDenied) {
    // Not recorded, since a failure here is itself an answer: no file of that name exists.
    const DosResult attributes = guard.Call([&](DosKernel& dos) { return dos.GetAttributes(name); }, false);
    if (attributes.carry) {
      // The name is free and yet refused, so the directory has no room for another entry: 67
      // instead of 75.
      index = dos_index::kDirectoryFull;
    } else if ((attributes.value & dos_attr::kReadOnly) != 0) {
      // Gives 87. A refused name that exists without the read-only attribute, such as a directory,
      // keeps the plain access-denied number 75.
      index = dos_index::kReadOnlyFile;
    }
  }
  guard.Record(index);
}

// Puts a 1-64 character name with its zero byte at the start of buffer (longer than 64 bytes).
template <class Buffer>
bool PutName(Buffer& buffer, const std::string& name) {
  // 64 characters and the zero byte fill 65 bytes, which is why the buffer must be longer than 64.
  if (name.empty() || name.size() > kDosNameLimit) return false;
  std::copy(name.begin(), name.end(), buffer.begin());
  buffer[name.size()] = '\0';
  return true;
}

// Keys typed before a copy are dropped: the copy is the slow step of a save, and what was typed
// while the program seemed busy is not meant for what follows it.
void DropKeysTypedAhead(DosServices& services) { services.pc.keyboard.Flush(); }

// One copy's buffer and handles. Each step records its failure and says whether the copy goes on.
class FileCopy {
 public:
  FileCopy(DosCallGuard& guard, std::size_t bufferBytes) : guard_(guard), buffer_(bufferBytes, ' ') {}

  // Opens the source for reading and takes its date and time and its extended attributes.
  bool OpenSource(const std::string& source) {
    if (!PutName(buffer_, source)) {
      guard_.Record(dos_index::kBadName);
      return false;
    }
    const DosResult opened = guard_.Call([&](DosKernel& dos) { return dos.Open(buffer_.data(), 0); });
    if (opened.carry) return false;
    source_ = static_cast<uint16_t>(opened.value);
    return !guard_.Call([&](DosKernel& dos) { return dos.GetFileTime(*source_, stamp_); }).carry &&
           !guard_.Call([&](DosKernel& dos) { return dos.GetExtendedAttributes(*source_, attributes_); }).carry;
  }

  // Creates the destination with normal attributes, emptying an existing file, and gives it the
  // source's extended attributes before any of the content is written.
  bool CreateDestination(const std::string& destination) {
    if (!PutName(buffer_, destination)) {
      guard_.Record(dos_index::kBadName);
      return false;
    }
    const DosResult created = guard_.Call([&](DosKernel& dos) { return dos.Create(buffer_.data(), 0); }, false);
    if (created.carry) {
      RecordCreateFailure(guard_, created.value, buffer_.data());
      return false;
    }
    destination_ = static_cast<uint16_t>(created.value);
    return !guard_.Call([&](DosKernel& dos) { return dos.SetExtendedAttributes(*destination_, attributes_); }).carry;
  }

  // Reads and writes a buffer at a time to the source's end, then dates the copy and puts it on the
  // disk: the copy is complete only then, before it may take the backup's name.
  void CopyContent() {
    const auto chunk = static_cast<uint16_t>(std::min<std::size_t>(buffer_.size(), 0xFFFF));
    for (;;) {
      const DosResult read = guard_.Call([&](DosKernel& dos) { return dos.Read(*source_, buffer_.data(), chunk); });
      if (read.carry) return;
      if (read.value == 0) break;
      const auto count = static_cast<uint16_t>(read.value);
      const DosResult written =
          guard_.Call([&](DosKernel& dos) { return dos.Write(*destination_, buffer_.data(), count); });
      if (written.carry) return;
      if (written.value < count) {
        guard_.Record(dos_index::kDiskFull);
        return;
      }
    }
    complete_ = !guard_.Call([&](DosKernel& dos) { return dos.SetFileTime(*destination_, stamp_); }).carry &&
                !guard_.Call([&](DosKernel& dos) { return dos.Commit(*destination_); }).carry;
  }

  // Closes what was opened and deletes a destination that is not a complete copy.
  void CloseAndCleanUp(const std::string& destination) {
    if (destination_) {
      guard_.Call([&](DosKernel& dos) { return dos.Close(*destination_); }, false);
      if (!complete_ && PutName(buffer_, destination)) {
        guard_.Call([&](DosKernel& dos) { return dos.Delete(buffer_.data()); }, false);
      }
    }
    if (source_) guard_.Call([&](DosKernel& dos) { return dos.Close(*source_); }, false);
  }

 private:
  DosCallGuard& guard_;
  std::string buffer_;
  std::optional<uint16_t> source_;
  std::optional<uint16_t> destination_;
  DosFileTime stamp_;
  DosExtendedAttributes attributes_;
  bool complete_ = false;
};

}  // namespace

bool FileExists(DosServices& services, const std::string& name) {
  DosCallGuard guard(services);
  return guard.Run<bool>(false, [&]() -> bool {
    if (!ToDosName(services, name)) return false;
    DosFindData found;
    const DosResult first = guard.Call(
        [&](DosKernel& dos) { return dos.FindFirst(services.nameBuffer.data(), kSearchAttributes, found); }, false);
    if (!first.carry) return true;
    if (!IsNoMatch(first.value)) guard.Record(first.value);
    return false;
  });
}

int32_t CountMatches(DosServices& services, const std::string& pattern) {
  DosCallGuard guard(services);
  return guard.Run<int32_t>(0, [&]() -> int32_t {
    if (!ToDosName(services, pattern)) return 0;
    DosFindData found;
    const DosResult first = guard.Call(
        [&](DosKernel& dos) { return dos.FindFirst(services.nameBuffer.data(), kSearchAttributes, found); }, false);
    if (first.carry) {
      if (!IsNoMatch(first.value)) guard.Record(first.value);
      return 0;
    }
    // FindFirst has already delivered the first match. With three matches FindNext succeeds twice
    // and the failing third call ends the loop at 3. A critical error on the way gives 0, not the
    // count so far.
    int32_t count = 1;
    while (!guard.Call([&](DosKernel& dos) { return dos.FindNext(found); }, false).carry) ++count;
    return count;
  });
}

std::vector<std::string> ListMatches(DosServices& services, const std::string& pattern, std::size_t entries) {
  std::vector<std::string> names(entries, std::string(kListedNameWidth, ' '));
  DosCallGuard guard(services);
  guard.Run([&] {
    if (!ToDosName(services, pattern)) return;
    DosFindData found;
    DosResult match = guard.Call(
        [&](DosKernel& dos) { return dos.FindFirst(services.nameBuffer.data(), kSearchAttributes, found); });
    for (std::size_t entry = 0; !match.carry; ++entry) {
      // No entry left: files appeared since they were counted.
      if (entry >= names.size()) {
        guard.Record(dos_index::kLineContinues);
        return;
      }
      names[entry] = found.FoundName().substr(0, kListedNameWidth);
      names[entry].resize(kListedNameWidth, ' ');
      match = guard.Call([&](DosKernel& dos) { return dos.FindNext(found); }, false);
    }
  });
  return names;
}

void CreateEmptyFile(DosServices& services, const std::string& name) {
  DosCallGuard guard(services);
  guard.Run([&] {
    if (!ToDosName(services, name)) return;
    const char* dosName = services.nameBuffer.data();
    // The failure is not recorded by Call because RecordCreateFailure chooses a more exact number
    // from the file's attributes.
    const DosResult created =
        guard.Call([&](DosKernel& dos) { return dos.Create(dosName, dos_attr::kArchive); }, false);
    if (created.carry) {
      RecordCreateFailure(guard, created.value, dosName);
      return;
    }
    guard.Call([&](DosKernel& dos) { return dos.Close(static_cast<uint16_t>(created.value)); });
  });
}

NewFile CreateNewFile(DosServices& services, const std::string& name) {
  DosCallGuard guard(services);
  return guard.Run<NewFile>(NewFile{}, [&]() -> NewFile {
    if (!ToDosName(services, name)) return {};
    const char* dosName = services.nameBuffer.data();
    const DosResult created =
        guard.Call([&](DosKernel& dos) { return dos.CreateNew(dosName, dos_attr::kArchive); }, false);
    if (!created.carry) return {static_cast<int16_t>(created.value), false};
    if (created.value == dos_code::kFileExists) return {-1, true};
    RecordCreateFailure(guard, created.value, dosName);
    return {};
  });
}

CopyStage CopyFile(DosServices& services, const std::string& source, const std::string& destination,
                   std::size_t bufferBytes) {
  DosCallGuard guard(services);
  DropKeysTypedAhead(services);
  if (bufferBytes <= kDosNameLimit) {
    guard.Record(dos_index::kLineContinues);
    return CopyStage::kBuffer;
  }
  FileCopy copy(guard, bufferBytes);
  CopyStage stage = CopyStage::kSource;
  guard.Run([&] {
    if (!copy.OpenSource(source)) return;
    stage = CopyStage::kDestination;
    if (copy.CreateDestination(destination)) copy.CopyContent();
  });
  copy.CloseAndCleanUp(destination);  // also after a critical error
  return stage;
}

void RenameFile(DosServices& services, const std::string& from, const std::string& to) {
  DosCallGuard guard(services);
  guard.Run([&] {
    // The old name goes into the shared name buffer, the new one into a buffer of its own.
    std::array<char, kDosNameBufferSize> newName{};
    if (!PutName(newName, to)) {
      guard.Record(dos_index::kBadName);
      return;
    }
    if (!ToDosName(services, from)) return;
    guard.Call([&](DosKernel& dos) { return dos.Rename(services.nameBuffer.data(), newName.data()); });
  });
}

void DeleteFile(DosServices& services, const std::string& name) {
  DosCallGuard guard(services);
  guard.Run([&] {
    if (!ToDosName(services, name)) return;
    guard.Call([&](DosKernel& dos) { return dos.Delete(services.nameBuffer.data()); });
  });
}

void WriteBlock(DosServices& services, const int16_t& handle, const void* bytes, const uint16_t& count) {
  DosCallGuard guard(services);
  guard.Run([&] {
    // To DOS a write of 0 bytes means cutting or extending the file to the current position, so
    // such a count must not reach the kernel.
    if (count == 0) {
      guard.Record(dos_index::kLineContinues);
      return;
    }
    const DosResult written = guard.Call([&](DosKernel& dos) { return dos.Write(Unsigned(handle), bytes, count); });
    // The short write comes back without carry, so Call has not recorded it.
    if (!written.carry && written.value < count) guard.Record(dos_index::kDiskFull);
  });
}

void CommitFile(DosServices& services, const int16_t& handle) {
  DosCallGuard guard(services);
  guard.Run([&] { guard.Call([&](DosKernel& dos) { return dos.Commit(Unsigned(handle)); }); });
}

void ChangeDirectory(DosServices& services, const std::string& path) {
  DosCallGuard guard(services);
  guard.Run([&] {
    if (!ToDosName(services, path)) return;
    guard.Call([&](DosKernel& dos) { return dos.ChangeDirectory(services.nameBuffer.data()); });
  });
}

bool ProbeDrive(DosServices& services, const std::string& drive) {
  DosCallGuard guard(services);
  return guard.Run<bool>(false, [&]() -> bool {
    std::string name = drive.empty() ? std::string() : std::string(1, drive.front()) + ":";
    name += kProbeFileName;
    if (!ToDosName(services, name)) return false;
    const char* dosName = services.nameBuffer.data();
    // Create only a file that is not there, so that a file of the probe name is never destroyed.
    const DosResult created =
        guard.Call([&](DosKernel& dos) { return dos.CreateNew(dosName, dos_attr::kArchive); }, false);
    if (!created.carry) {
      guard.Call([&](DosKernel& dos) { return dos.Close(static_cast<uint16_t>(created.value)); });
      guard.Call([&](DosKernel& dos) { return dos.Delete(dosName); });
      return true;
    }
    if (created.value == dos_code::kFileExists) {
      // Someone's file of that name: the drive takes writes when the file opens for writing.
      const DosResult opened = guard.Call([&](DosKernel& dos) { return dos.Open(dosName, 2); }, false);
      if (opened.carry) {
        RecordCreateFailure(guard, opened.value, dosName);
        return false;
      }
      guard.Call([&](DosKernel& dos) { return dos.Close(static_cast<uint16_t>(opened.value)); });
      return true;
    }
    if (created.value == dos_code::kPathNotFound) {
      guard.Record(dos_code::kInvalidDrive);
      return false;
    }
    RecordCreateFailure(guard, created.value, dosName);
    return false;
  });
}

}  // namespace tessalum
