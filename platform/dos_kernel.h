// The DOS kernel stand-in (interrupt 0x21 and the critical-error interrupt 0x24) over the POSIX file
// system. Filled in with the DOS services.
#pragma once

#include <cstdint>

namespace tessalum {

class DosKernel {
 public:
  // Function 0x30: DOS version, major in the low byte.
  uint16_t Version() const { return 0x0005; }

  // Counts calls, so that a poll can tell whether the program did work since the previous poll.
  uint64_t CallCount() const { return callCount_; }

 protected:
  uint64_t callCount_ = 0;
};

}  // namespace tessalum
