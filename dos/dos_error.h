// The error number of the DOS services and the two tables that produce it: the main table, indexed
// by a DOS error code or an internal reason (indexes above 33 count as 33), and the critical table,
// indexed by the critical-error code (codes above 13 count as 13).
#pragma once

#include <cstdint>

#include "dos/dos_services.h"

namespace tessalum {

// Error indexes of the main table that the services record for reasons of their own.
namespace dos_index {
inline constexpr uint16_t kSuccess = 0;
inline constexpr uint16_t kFileNotFound = 2;
inline constexpr uint16_t kPathNotFound = 3;
inline constexpr uint16_t kAccessDenied = 5;
inline constexpr uint16_t kInvalidHandle = 6;
inline constexpr uint16_t kInvalidDrive = 15;
inline constexpr uint16_t kBadName = 19;        // empty or longer than 64 characters
inline constexpr uint16_t kDiskFull = 21;       // a write stored fewer bytes than asked
inline constexpr uint16_t kDirectoryFull = 22;  // access denied creating a file that does not exist
inline constexpr uint16_t kEndOfFile = 23;      // a read returned fewer bytes than asked
inline constexpr uint16_t kLineContinues = 27;  // also: count 0, short list entry, small buffer
inline constexpr uint16_t kLockViolation = 30;
inline constexpr uint16_t kSharingViolation = 31;
inline constexpr uint16_t kReadOnlyFile = 32;
}  // namespace dos_index

// The numbers callers compare with.
namespace dos_error {
inline constexpr uint16_t kNone = 0;
inline constexpr uint16_t kInvalidHandle = 52;
inline constexpr uint16_t kFileNotFound = 53;
inline constexpr uint16_t kDiskFull = 61;
inline constexpr uint16_t kEndOfFile = 62;
inline constexpr uint16_t kBadName = 64;
inline constexpr uint16_t kWriteProtected = 70;
inline constexpr uint16_t kDriveNotReady = 71;
inline constexpr uint16_t kAccessDenied = 75;
inline constexpr uint16_t kPathNotFound = 76;
inline constexpr uint16_t kInvalidDrive = 77;
inline constexpr uint16_t kLineContinues = 83;
inline constexpr uint16_t kReadOnlyFile = 87;
}  // namespace dos_error

// Main table [min(index, 33)].
uint16_t MainTableNumber(uint16_t index);
// Critical table [min(code, 13)].
uint16_t CriticalTableNumber(uint16_t code);

// -1 when DosErrorNumber is not 0, else 0.
int16_t ErrorOccurred(const DosServices& services);
// DosErrorNumber.
uint16_t GetErrorNumber(const DosServices& services);
// Stores value into DosErrorNumber.
void SetErrorNumber(DosServices& services, const uint16_t& value);
// DosErrorNumber = main table [min(index, 33)].
void RecordErrorIndex(DosServices& services, uint16_t index);

}  // namespace tessalum
