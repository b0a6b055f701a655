// The error number's accessors and the main and critical tables.
#include "dos/dos_error.h"

#include <algorithm>
#include <array>

namespace tessalum {

namespace {
// The position is the error index: 2 gives 53, 19 gives 64. The last entry also serves larger
// indexes, so the clamp to 33 must follow the table's length.
constexpr std::array<uint16_t, 34> kMainTable = {
    0, 127, 53, 76, 78, 75, 52, 127, 127, 127, 127, 127, 127, 127, 127, 77, 75,
    74, 53, 64, 58, 61, 67, 62, 80, 81, 82, 83, 84, 73, 85, 86, 87, 127};
constexpr std::array<uint16_t, 14> kCriticalTable = {70, 68, 71, 57, 57, 57, 57,
                                                     72, 57, 27, 25, 57, 57, 127};
}  // namespace

uint16_t MainTableNumber(uint16_t index) { return kMainTable[std::min<std::size_t>(index, 33)]; }

std::optional<uint16_t> ViolationIndex(uint16_t extendedCode) {
  constexpr uint16_t kLockViolationIndex = 30;
  constexpr uint16_t kSharingViolationIndex = 31;
  // Used as indexes themselves, code 32 would give 87, the read-only number, and 33 would give
  // 127. A sharing violation goes to index 31 (number 86), a lock violation to index 30 (number
  // 85).
  switch (extendedCode) {
    case dos_code::kSharingViolation: return kSharingViolationIndex;
    case dos_code::kLockViolation: return kLockViolationIndex;
    default: return std::nullopt;
  }
}

// Code 2 gives 71, drive not ready; code 20 is clamped to 13 and gives 127.
uint16_t CriticalTableNumber(uint16_t code) { return kCriticalTable[std::min<std::size_t>(code, 13)]; }

bool ErrorOccurred(const DosServices& services) { return services.dosErrorNumber != 0; }

uint16_t GetErrorNumber(const DosServices& services) { return services.dosErrorNumber; }

void SetErrorNumber(DosServices& services, const uint16_t& value) { services.dosErrorNumber = value; }

void RecordErrorIndex(DosServices& services, uint16_t index) {
  services.dosErrorNumber = MainTableNumber(index);
}

}  // namespace tessalum
