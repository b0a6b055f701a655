// How Linux errors appear to a DOS program: a DOS error code with the extended error function 0x59
// reports, or a critical error (a read-only file system is a write-protected disk, an I/O error a
// general failure, a missing medium a drive that is not ready).
#pragma once

#include <cstdint>
#include <optional>

namespace tessalum {

struct DosFailure {
  uint16_t code = 0;                    // what the call returns in AX with carry set
  uint16_t extendedCode = 0;            // what function 0x59 reports
  std::optional<uint8_t> criticalCode;  // raise this critical error first
};

// What names the failure concerns, where ENOENT must tell a missing file from a missing path.
enum class ErrnoContext : uint8_t {
  kFile,
  kPath,
};

DosFailure DosFailureFromErrno(int error, ErrnoContext context = ErrnoContext::kFile);

}  // namespace tessalum
