// The DOS kernel stand-in (interrupt 0x21 and the critical-error interrupt 0x24) over the POSIX file
// system. Calls answer as DOS does: carry clear with AX (DX:AX for a seek), or carry set with a DOS
// error code; device failures raise a critical error through the installed critical-error vector
// first, and the call then fails whatever the handler answers (a retry tries again).
//
// Drives: C: is the root of the Linux file system unless configured otherwise; every other letter
// names no drive. Each drive has its own current directory; the process's working directory follows
// the current directory of the current drive until a drive is mapped. Names are shown the DOS way:
// backslashes, upper case, each component in 8.3 form, with a stable BASE~N.EXT alias for a
// component that is not a valid 8.3 name. Names given to the kernel are resolved component by
// component without regard to case, aliases included. Small reads are served from a per-handle
// buffer. The faults tests set up live in DosFaultPlan, the naming of Linux paths in DosHostPaths.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/dos/dos_codes.h"
#include "platform/dos/dos_fault_plan.h"
#include "platform/dos/dos_find_data.h"

namespace tessalum {

class DosDriveMap;
class DosHandleTable;
struct DosFailure;

// The registers a DOS call leaves: carry set means failure and value holds the DOS error code.
struct DosResult {
  bool carry = false;
  uint32_t value = 0;
  static DosResult Ok(uint32_t value) { return {false, value}; }
  static DosResult Error(uint16_t code) { return {true, code}; }
};

struct CriticalError {
  uint8_t code = 0;   // critical-error code
  uint8_t drive = 0;  // 0 = A
  bool writing = false;
};

// The answers a critical-error handler gives in AL.
enum class CriticalAction : uint8_t {
  kIgnore = 0,
  kRetry = 1,
  kAbort = 2,
  kFail = 3,
};

// The interrupt 0x24 vector: a plain handler and the context it is entered with, cheap to read and
// replace around every DOS service. Without a handler the call fails.
struct CriticalErrorVector {
  using Handler = CriticalAction (*)(void* context, const CriticalError& error);
  Handler handler = nullptr;
  void* context = nullptr;

  CriticalAction operator()(const CriticalError& error) const {
    return handler != nullptr ? handler(context, error) : CriticalAction::kFail;
  }
  bool operator==(const CriticalErrorVector&) const = default;

  // A vector entering callable, which must outlive its installation.
  template <class Callable>
  static CriticalErrorVector Of(Callable& callable) {
    return {[](void* context, const CriticalError& error) { return (*static_cast<Callable*>(context))(error); },
            &callable};
  }
};

// Function 0x59: the extended error of the last failed call.
struct DosExtendedError {
  uint16_t code = 0;
  uint8_t errorClass = 0;
  uint8_t action = 0;
  uint8_t locus = 0;
};

// Function 0x36: sectorsPerCluster 0xFFFF marks an invalid drive.
struct DosFreeSpace {
  uint16_t sectorsPerCluster = 0xFFFF;
  uint16_t availableClusters = 0;
  uint16_t bytesPerSector = 0;
  uint16_t totalClusters = 0;
};

// Functions 0x5702 and 0x5704: a file's extended attributes, which on this machine are the Linux
// file's permission bits (set-ID and sticky bits included), owner and group.
struct DosExtendedAttributes {
  uint32_t mode = 0;
  uint32_t owner = 0;
  uint32_t group = 0;
};

class DosKernel {
 public:
  // The machine's own drives: C: is "/", its current directory the process's working directory.
  DosKernel();
  ~DosKernel();
  DosKernel(const DosKernel&) = delete;
  DosKernel& operator=(const DosKernel&) = delete;

  // Function 0x30: DOS version, major in the low byte.
  uint16_t Version() const { return version_; }

  // Counts calls, so that a poll can tell whether the program did work since the previous poll.
  uint64_t CallCount() const { return callCount_; }
  // Folders whose entries were put on the disk after a rename (a file taking its name is durable
  // only once its folder is).
  uint64_t FolderSyncs() const { return folderSyncs_; }
  // How many times the kernel read a folder's entries (it keeps them, in step with its own changes).
  uint64_t FolderReads() const;

  // Function 0x0E: selects drive (0 = A) when it exists; AL = the number of drive letters.
  DosResult SelectDrive(uint8_t drive);
  // Function 0x19: the current drive, 0 = A.
  uint8_t CurrentDrive();
  // Functions 0x35 and 0x25 for interrupt 0x24.
  CriticalErrorVector GetCriticalErrorVector();
  void SetCriticalErrorVector(CriticalErrorVector vector);
  // Function 0x36: free space of drive (0 = current, 1 = A): of the file system its current
  // directory lies on.
  DosFreeSpace FreeSpace(uint8_t drive);
  // Function 0x3B.
  DosResult ChangeDirectory(const char* path);
  // Function 0x3C: creates or empties a file; AX = handle. A name that is a link is refused (5), so
  // no file outside the name is ever emptied.
  DosResult Create(const char* name, uint16_t attributes);
  // Function 0x5B: like 0x3C, but fails with 80 when the file exists (an existing file is never
  // touched).
  DosResult CreateNew(const char* name, uint16_t attributes);
  // Function 0x3D: opens an existing file with access mode (0 read, 1 write, 2 both); AX = handle.
  DosResult Open(const char* name, uint8_t mode);
  // Function 0x3E. The handle is given up even when the close fails.
  DosResult Close(uint16_t handle);
  // Function 0x3F: AX = bytes read.
  DosResult Read(uint16_t handle, void* buffer, uint16_t count);
  // Function 0x40: AX = bytes written; fewer than count when the disk is full.
  DosResult Write(uint16_t handle, const void* bytes, uint16_t count);
  // Function 0x41.
  DosResult Delete(const char* name);
  // Function 0x68: every byte written through the handle is on the disk when it returns.
  DosResult Commit(uint16_t handle);
  // Function 0x56: gives a file another name on the same drive, in the same or another directory
  // (17 for another drive). Unlike DOS, which refuses a new name that exists, a file of the new name
  // that could be deleted (a regular file, not read-only, not open) is replaced in one step, so a
  // file written under a scratch name takes the old one's place with no moment in which neither
  // exists; the file taking the place keeps the replaced one's permission bits, owner and group (as
  // far as the process may give them). A new name keeps the existing file's Linux name, or gets the
  // upper-case 8.3 form given.
  DosResult Rename(const char* oldName, const char* newName);
  // Function 0x42: method 0 from the start, 1 from the position, 2 from the end; DX:AX = position.
  DosResult Seek(uint16_t handle, uint8_t method, int32_t offset);
  // Function 0x4300: CX = attributes.
  DosResult GetAttributes(const char* name);
  // Function 0x47: the current directory of drive (0 = current, 1 = A), without drive and leading
  // backslash.
  DosResult GetCurrentDirectory(uint8_t drive, std::string& path);
  // Functions 0x4E and 0x4F: files matching the pattern with the given search attributes (hidden
  // and system files only when asked for; directories only with kDirectory).
  DosResult FindFirst(const char* pattern, uint16_t attributes, DosFindData& dta);
  DosResult FindNext(DosFindData& dta);
  // Functions 0x5700 and 0x5701.
  DosResult GetFileTime(uint16_t handle, DosFileTime& stamp);
  DosResult SetFileTime(uint16_t handle, DosFileTime stamp);
  // Functions 0x5702 and 0x5704. The owner and group are given as far as the process may (the group
  // alone when the owner cannot be). Read-only is an attribute of its own (function 0x4301), not an
  // extended one: permission bits that let nobody write leave the file its owner's write bit.
  DosResult GetExtendedAttributes(uint16_t handle, DosExtendedAttributes& attributes);
  DosResult SetExtendedAttributes(uint16_t handle, const DosExtendedAttributes& attributes);
  // Function 0x59.
  DosExtendedError ExtendedError();

  // --- Configuration of drives and faults, for tests and the headless backend ---

  // The letter names a drive whose root is folder and whose current directory is its root. The
  // process's working directory stops following the current directory.
  void MapDrive(char letter, const std::string& folder);
  void UnmapDrive(char letter);
  // The faults every later call consults.
  DosFaultPlan& Faults() { return faults_; }
  void SetVersion(uint16_t version) { version_ = version; }
  // Handles open at the moment, for tests.
  std::size_t OpenHandleCount() const;
  // The drives, for naming Linux paths the DOS way (DosHostPaths).
  const DosDriveMap& Drives() const { return *drives_; }

 private:
  // Runs a call again for as long as a critical error it raised was answered with retry.
  template <class Body>
  auto Retrying(Body&& body) -> decltype(body());
  // A call of function 0x57 (a file's date and time, its extended attributes) on an open handle:
  // retried, its injected fault and the handle checked (and for a change the drive), then body.
  template <class Body>
  DosResult OnOpenFile(uint16_t handle, bool writing, Body&& body);
  DosResult Fail(uint16_t code, uint16_t extendedCode = 0);
  // Fails as described, raising its critical error first.
  DosResult Failure(const DosFailure& failure, uint8_t drive, bool writing);
  DosResult RaiseCritical(uint8_t code, uint8_t drive, bool writing, uint16_t extendedCode = 0);
  // The failed result of a drive that is not ready, failing or (for writes) write-protected, after
  // its critical error; nullopt when the drive may be used.
  std::optional<DosResult> DiskFault(uint8_t drive, bool writing);
  // The failed result of an injected fault of the function, consumed; nullopt when none is due.
  std::optional<DosResult> InjectedFault(uint8_t function) {
    if (!faults_.AnyInjected()) return std::nullopt;
    return TakeInjectedFault(function);
  }
  std::optional<DosResult> TakeInjectedFault(uint8_t function);
  DosResult CreateFile(const char* name, uint16_t attributes, bool mustBeNew);
  void FollowCurrentDirectory();

  uint64_t callCount_ = 0;
  uint64_t folderSyncs_ = 0;
  bool followWorkingDirectory_ = true;
  bool retryAsked_ = false;
  uint16_t version_ = 0x0005;
  CriticalErrorVector criticalVector_;
  DosExtendedError extendedError_;
  std::unique_ptr<DosDriveMap> drives_;
  std::unique_ptr<DosHandleTable> handles_;
  DosFaultPlan faults_;
};

}  // namespace tessalum
