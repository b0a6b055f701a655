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
  uint32_t Ticks();
  // How many times the tick was read; and the time until it next changes.
  uint64_t Reads() const { return reads_; }
  uint64_t NanosToNextTick() const;

 private:
  Host& host_;
  uint64_t start_;
  uint64_t reads_ = 0;
};

}  // namespace tessalum
