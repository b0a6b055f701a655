// The BIOS clock tick: 18.2 ticks a second (54.9254 ms each) counted from the host's monotonic clock,
// readable as the dword at 0x46C.
#pragma once

#include <cstdint>

namespace tessalum {

inline constexpr uint64_t kTickNanos = 54925400;  // one BIOS clock tick

class Host;

class BiosClock {
 public:
  explicit BiosClock(Host& host);
  uint32_t Ticks() const;

 private:
  Host& host_;
  uint64_t start_;
};

}  // namespace tessalum
