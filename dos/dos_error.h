// The error number of the DOS services and the two tables that produce it: the main table, indexed
// by an error index (indexes above 33 count as 33), and the critical table, indexed by the
// critical-error code (codes above 13 count as 13). Three numberings meet here, one a layer: the DOS
// stand-in answers with its error codes (dos_code); the services index the main table with those
// codes or with reasons of their own (dos_index); callers see only the error number (dos_error).
// The tables are the one mapping from the first two to the third.
#pragma once

#include <cstdint>
#include <optional>

#include "dos/dos_services.h"

namespace tessalum {

// Error indexes for the services' own reasons. A DOS error code (dos_code, up to 18) is the index of
// its own number.
namespace dos_index {
inline constexpr uint16_t kBadName = 19;        // empty or longer than 64 characters
inline constexpr uint16_t kDiskFull = 21;       // a write stored fewer bytes than asked
inline constexpr uint16_t kDirectoryFull = 22;  // access denied creating a file that does not exist
inline constexpr uint16_t kEndOfFile = 23;      // a read returned fewer bytes than asked
inline constexpr uint16_t kLineContinues = 27;  // also: count 0, too many list entries, small buffer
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
// The index of a sharing or lock violation (DOS codes 32 and 33, which lie past the codes that index
// the table themselves) named by DOS's extended error; none for any other code.
std::optional<uint16_t> ViolationIndex(uint16_t extendedCode);
// Critical table [min(code, 13)].
uint16_t CriticalTableNumber(uint16_t code);

// Whether the error number (DosServices::dosErrorNumber) is not 0.
bool ErrorOccurred(const DosServices& services);
// The error number.
uint16_t GetErrorNumber(const DosServices& services);
// Stores value into the error number.
void SetErrorNumber(DosServices& services, const uint16_t& value);
// The error number = main table [min(index, 33)].
void RecordErrorIndex(DosServices& services, uint16_t index);

}  // namespace tessalum
