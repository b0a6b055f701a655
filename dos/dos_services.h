// The DOS services' state, owned by the program and passed to every DOS service: the machine, the
// error number of the last service (dosErrorNumber), the critical flag its critical-error handler
// sets, and the shared name buffer that holds the zero-terminated name of the DOS call under way.
// Only one DOS service runs at a time; nothing else in dos/ keeps state between calls.
#pragma once

#include <array>
#include <cstdint>

#include "platform/pc/pc.h"

namespace tessalum {

// Longest name a DOS service accepts, and the size of the shared name buffer with its zero byte.
inline constexpr std::size_t kDosNameLimit = 64;
inline constexpr std::size_t kDosNameBufferSize = kDosNameLimit + 1;

struct DosServices {
  explicit DosServices(Pc& machine) : pc(machine) {}
  Pc& pc;
  uint16_t dosErrorNumber = 0;  // 0 = the last service succeeded
  uint8_t criticalFlag = 0;     // set by the critical-error handler, cleared by the call guard
  uint8_t dosMajorVersion = 0;  // read by the call guard when a service starts
  bool exitPointRegistered = false;
  std::array<char, kDosNameBufferSize> nameBuffer{};  // the shared name buffer
};

}  // namespace tessalum
