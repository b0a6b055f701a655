// Testing, counting, listing, creating, copying, renaming, deleting and writing files; changing
// directory; probing.
#include "dos/file_operations.h"

#include <algorithm>
#include <array>

#include "dos/dos_call_guard.h"
#include "dos/dos_error.h"
#include "dos/dos_name.h"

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

}  // namespace

int16_t FileExists(DosServices& services, const std::string& name) {
  DosCallGuard guard(services);
  return guard.Run<int16_t>(0, [&]() -> int16_t {
    if (!ToDosName(services, name)) return 0;
    DosFindData found;
    const DosResult first = guard.Call(
        [&](DosKernel& dos) { return dos.FindFirst(services.nameBuffer.data(), kSearchAttributes, found); }, false);
    // A miss is an ordinary answer, so the error number stays 0 for it. Callers tell "not there"
    // from "could not look" by that number, since both give 0 here.
    if (!first.carry) return -1;
    if (!IsNoMatch(first.value)) guard.Record(first.value);
    return 0;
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

void ListMatches(DosServices& services, std::vector<std::string>& names) {
  DosCallGuard guard(services);
  guard.Run([&] {
    if (names.empty()) {
      guard.Record(dos_index::kLineContinues);
      return;
    }
    if (!ToDosName(services, names[0])) return;
    DosFindData found;
    // Recorded, unlike in CountMatches: a pattern without any match leaves 53 here.
    DosResult match = guard.Call(
        [&](DosKernel& dos) { return dos.FindFirst(services.nameBuffer.data(), kSearchAttributes, found); });
    // Entry 0 holds the pattern, so the first match goes to entry 1 and names needs one element
    // more than there are matches.
    for (std::size_t entry = 1; !match.carry; ++entry) {
      // An entry too short for a name, or none left (files appeared since they were counted).
      if (entry >= names.size() || names[entry].size() < kListedNameWidth) {
        guard.Record(dos_index::kLineContinues);
        return;
      }
      std::string name = found.FoundName().substr(0, kListedNameWidth);
      name.resize(kListedNameWidth, ' ');
      // Only the first 12 characters change, so a longer entry keeps its length and tail. "A.TXT"
      // is written with seven spaces after it.
      names[entry].replace(0, kListedNameWidth, name);
      // Running out of matches is the normal end of the list and must not leave an error number.
      match = guard.Call([&](DosKernel& dos) { return dos.FindNext(found); }, false);
    }
  });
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

uint16_t CopyFile(DosServices& services, const std::string& source, const std::string& destination,
                  std::string& buffer, uint16_t& stage) {
  DosCallGuard guard(services);
  services.pc.keyboard.Flush();
  stage = 0;
  // The same buffer carries first the names and then the data, so it must hold at least a
  // 64-character name and its zero byte.
  if (buffer.size() <= kDosNameLimit) {
    guard.Record(dos_index::kLineContinues);
    return stage;
  }
  // These live outside Run's body so that the closing steps still know what was opened after a
  // critical error has abandoned the body.
  std::optional<uint16_t> sourceHandle;
  std::optional<uint16_t> destinationHandle;
  bool complete = false;
  guard.Run([&] {
    // Set before the first attempt at the source, and raised to 2 before the destination is
    // touched, so that a failure or an abandoned body leaves the stage it happened in.
    stage = 1;
    if (!PutName(buffer, source)) {
      guard.Record(dos_index::kBadName);
      return;
    }
    const DosResult opened = guard.Call([&](DosKernel& dos) { return dos.Open(buffer.data(), 0); });
    if (opened.carry) return;
    sourceHandle = static_cast<uint16_t>(opened.value);
    DosFileTime stamp;
    // Read before the destination is created, so a source whose time cannot be read leaves an
    // existing destination untouched.
    if (guard.Call([&](DosKernel& dos) { return dos.GetFileTime(*sourceHandle, stamp); }).carry) return;

    stage = 2;
    // The source is already open and its name no longer needed, so the destination's name may
    // overwrite it.
    if (!PutName(buffer, destination)) {
      guard.Record(dos_index::kBadName);
      return;
    }
    // Create empties an existing destination; from here on its old contents are lost even if the
    // copy fails.
    const DosResult created = guard.Call([&](DosKernel& dos) { return dos.Create(buffer.data(), 0); }, false);
    if (created.carry) {
      RecordCreateFailure(guard, created.value, buffer.data());
      return;
    }
    destinationHandle = static_cast<uint16_t>(created.value);

    // DOS counts bytes in 16 bits: a buffer of 70000 bytes is used in pieces of 65535.
    const auto chunk = static_cast<uint16_t>(std::min<std::size_t>(buffer.size(), 0xFFFF));
    for (;;) {
      const DosResult read = guard.Call([&](DosKernel& dos) { return dos.Read(*sourceHandle, buffer.data(), chunk); });
      if (read.carry) return;
      // DOS reports the end of the file as a successful read of 0 bytes, not as an error. The time
      // is set only now because each write would stamp the file anew.
      if (read.value == 0) {
        // The copy is complete once it is on the disk, before it may take the backup's name.
        complete = !guard.Call([&](DosKernel& dos) { return dos.SetFileTime(*destinationHandle, stamp); }).carry &&
                   !guard.Call([&](DosKernel& dos) { return dos.Commit(*destinationHandle); }).carry;
        return;
      }
      const auto count = static_cast<uint16_t>(read.value);
      const DosResult written =
          guard.Call([&](DosKernel& dos) { return dos.Write(*destinationHandle, buffer.data(), count); });
      if (written.carry) return;
      // A full disk does not set carry; it shows only as fewer bytes written than asked. 4096
      // asked and 1024 stored records 61.
      if (written.value < count) {
        guard.Record(dos_index::kDiskFull);
        stage = 3;
        return;
      }
    }
  });

  // The end, also after a critical error: close what was opened and leave no partial copy.
  if (destinationHandle) {
    // Run has ended, so a critical error here returns as failed and the remaining steps still run.
    // The close comes before the delete because an open file cannot be deleted. Neither is
    // recorded, so a plain failure keeps the number that explains the copy's end.
    guard.Call([&](DosKernel& dos) { return dos.Close(*destinationHandle); }, false);
    // The buffer holds file data by now, so the name has to be put back before the delete. A
    // finished copy is kept.
    if (!complete && PutName(buffer, destination)) {
      guard.Call([&](DosKernel& dos) { return dos.Delete(buffer.data()); }, false);
    }
  }
  if (stage == 3) stage = 2;
  if (sourceHandle) guard.Call([&](DosKernel& dos) { return dos.Close(*sourceHandle); }, false);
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

int16_t ProbeDrive(DosServices& services, const std::string& drive) {
  DosCallGuard guard(services);
  return guard.Run<int16_t>(0, [&]() -> int16_t {
    // "C:\DATA" gives "C:" and then the probe name. With no backslash after the colon, DOS looks
    // in that drive's current directory.
    std::string name = drive.empty() ? std::string() : std::string(1, drive.front()) + ":";
    name += kProbeFileName;
    if (!ToDosName(services, name)) return 0;
    const char* dosName = services.nameBuffer.data();
    // Create only a file that is not there, so that a file of the probe name is never destroyed.
    const DosResult created =
        guard.Call([&](DosKernel& dos) { return dos.CreateNew(dosName, dos_attr::kArchive); }, false);
    if (!created.carry) {
      // The file has to be closed before it can be deleted. Both calls use the name still held in
      // the shared buffer, so no other name may be put there in between.
      guard.Call([&](DosKernel& dos) { return dos.Close(static_cast<uint16_t>(created.value)); });
      guard.Call([&](DosKernel& dos) { return dos.Delete(dosName); });
      return -1;
    }
    if (created.value == dos_code::kFileExists) {
      // Someone's file of that name: the drive takes writes when the file opens for writing.
      const DosResult opened = guard.Call([&](DosKernel& dos) { return dos.Open(dosName, 2); }, false);
      if (opened.carry) {
        // Opening for reading and writing changes nothing in the file, but it is refused when the
        // file is read-only, and that is then recorded as 87.
        RecordCreateFailure(guard, opened.value, dosName);
        return 0;
      }
      guard.Call([&](DosKernel& dos) { return dos.Close(static_cast<uint16_t>(opened.value)); });
      return -1;
    }
    // The probe name has no directory part, so a path that is not found points at the drive: 77 is
    // recorded instead of 76.
    if (created.value == dos_code::kPathNotFound) {
      guard.Record(dos_index::kInvalidDrive);
      return 0;
    }
    RecordCreateFailure(guard, created.value, dosName);
    return 0;
  });
}

}  // namespace tessalum
