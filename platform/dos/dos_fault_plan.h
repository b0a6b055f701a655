// The faults set up on the DOS stand-in by tests and the headless backend: conditions of whole drives
// (not ready, write-protected, general failure, a disk that fills up) and failures injected into
// later calls of single functions. The kernel consults the plan on every call; a drive's conditions
// are dropped when the drive is mapped or unmapped, so a new drive starts sound.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/dos/dos_codes.h"

namespace tessalum {

// A failure a later call of one DOS function gives instead of its own answer.
struct DosFault {
  uint8_t function = 0;  // AH of the call, e.g. 0x3D
  uint16_t code = dos_code::kAccessDenied;
  uint16_t extendedCode = 0;            // what function 0x59 reports afterwards; 0 = the code itself
  std::optional<uint8_t> criticalCode;  // raise this critical error instead of failing plainly
  uint16_t passFirst = 0;               // calls of the function that still succeed before this one fails
};

// The conditions of one drive.
struct DosDriveFaults {
  bool notReady = false;
  bool writeProtected = false;
  bool generalFailure = false;
  std::optional<uint64_t> bytesLeft;  // writes stop short once these are used up
};

class DosFaultPlan {
 public:
  static constexpr uint8_t kDriveCount = 26;

  // Every disk access on the drive raises "drive not ready" (critical code 2).
  void SetNotReady(char letter, bool notReady);
  // Every write to the drive (create, write, delete, time stamp, open for writing) raises
  // "write-protected" (critical code 0).
  void SetWriteProtected(char letter, bool writeProtected);
  // Writes to the drive store at most bytes more in total, then come up short; the free space it
  // reports shrinks with them. nullopt lifts the limit.
  void SetDiskFullAfter(char letter, std::optional<uint64_t> bytes);
  // Every disk access on the drive raises "general failure" (critical code 12).
  void SetGeneralFailure(char letter, bool failing);
  // The next call of fault.function (after fault.passFirst more that succeed) fails as described.
  void InjectFault(const DosFault& fault) { injected_.push_back(fault); }
  // Drops the injected faults still waiting.
  void ClearFaults() { injected_.clear(); }

  // --- For the kernel ---

  // The conditions of drive index (0 = A); index must be below kDriveCount.
  DosDriveFaults& Drive(uint8_t index) { return drives_[index]; }
  const DosDriveFaults& Drive(uint8_t index) const { return drives_[index]; }
  // A drive mapped or unmapped starts sound.
  void ResetDrive(uint8_t index) { drives_[index] = {}; }
  bool AnyInjected() const { return !injected_.empty(); }
  // The injected fault due at this call of function, consumed; nullopt when none is due (a fault
  // still passing calls counts this one).
  std::optional<DosFault> TakeInjected(uint8_t function);

 private:
  DosDriveFaults* DriveOfLetter(char letter);

  std::array<DosDriveFaults, kDriveCount> drives_{};
  std::vector<DosFault> injected_;
};

}  // namespace tessalum
