// The numbers of the DOS interface: the error codes a call fails with, the critical-error codes
// handed to interrupt 0x24 and the file attribute bits.
#pragma once

#include <cstdint>

namespace tessalum {

// DOS error codes the kernel returns.
namespace dos_code {
inline constexpr uint16_t kInvalidFunction = 1;
inline constexpr uint16_t kFileNotFound = 2;
inline constexpr uint16_t kPathNotFound = 3;
inline constexpr uint16_t kTooManyOpenFiles = 4;
inline constexpr uint16_t kAccessDenied = 5;
inline constexpr uint16_t kInvalidHandle = 6;
inline constexpr uint16_t kInvalidAccessCode = 12;
inline constexpr uint16_t kInvalidDrive = 15;
inline constexpr uint16_t kCurrentDirectory = 16;
inline constexpr uint16_t kNotSameDevice = 17;
inline constexpr uint16_t kNoMoreFiles = 18;
inline constexpr uint16_t kSharingViolation = 32;
inline constexpr uint16_t kLockViolation = 33;
inline constexpr uint16_t kFileExists = 80;
inline constexpr uint16_t kFailOnCritical = 83;  // the critical-error handler answered ignore or fail
}  // namespace dos_code

// Critical-error codes (the low byte of DI on entry to interrupt 0x24).
namespace critical_code {
inline constexpr uint8_t kWriteProtected = 0;
inline constexpr uint8_t kUnknownUnit = 1;
inline constexpr uint8_t kDriveNotReady = 2;
inline constexpr uint8_t kGeneralFailure = 12;
}  // namespace critical_code

// File attribute bits.
namespace dos_attr {
inline constexpr uint16_t kReadOnly = 0x01;
inline constexpr uint16_t kHidden = 0x02;
inline constexpr uint16_t kSystem = 0x04;
inline constexpr uint16_t kVolume = 0x08;
inline constexpr uint16_t kDirectory = 0x10;
inline constexpr uint16_t kArchive = 0x20;
}  // namespace dos_attr

}  // namespace tessalum
