// Disk faults chosen by a fuzzer's input, for the DOS kernel of the headless machine: a one-time
// failure of one DOS function after some calls of it that succeed (a plain error code or a critical
// error), or a drive that fails from then on (not ready, general failure). Clear() takes back
// everything one input set up, so the next input starts on sound disks.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "fuzz/support/fuzz_bytes.h"
#include "platform/dos/dos_kernel.h"

namespace tessalum::fuzz {

// The DOS functions a fault may hit.
inline constexpr uint8_t kOpen = 0x3D, kClose = 0x3E, kRead = 0x3F, kSeek = 0x42, kFindFirst = 0x4E,
                         kFindNext = 0x4F;

class DosFaults {
 public:
  DosFaults(DosKernel& dos, char drive) : dos_(dos), drive_(drive) {}

  // Reads one fault (a function pick, the calls that pass first and the kind) and sets it up.
  template <std::size_t N>
  void Add(FuzzBytes& in, const std::array<uint8_t, N>& functions) {
    const uint8_t function = functions[in.Byte() % N];
    const auto passFirst = static_cast<uint16_t>(in.Byte() % 8);
    const uint8_t kind = in.Byte();
    switch (kind % 6) {
      case 0: Inject(function, passFirst, dos_code::kAccessDenied, std::nullopt); break;
      case 1: Inject(function, passFirst, dos_code::kInvalidHandle, std::nullopt); break;
      case 2: Inject(function, passFirst, 0, critical_code::kDriveNotReady); break;
      case 3: Inject(function, passFirst, 0, critical_code::kGeneralFailure); break;
      case 4: dos_.Faults().SetNotReady(drive_, true); break;
      default: dos_.Faults().SetGeneralFailure(drive_, true); break;
    }
    any = true;
  }

  // Sound disks again.
  void Clear() {
    dos_.Faults().ClearFaults();
    dos_.Faults().SetNotReady(drive_, false);
    dos_.Faults().SetGeneralFailure(drive_, false);
    any = false;
  }

  bool any = false;  // a fault was set up

 private:
  void Inject(uint8_t function, uint16_t passFirst, uint16_t code, std::optional<uint8_t> critical) {
    DosFault fault{function, code, 0, critical};
    fault.passFirst = passFirst;
    dos_.Faults().InjectFault(fault);
  }

  DosKernel& dos_;
  char drive_;
};

}  // namespace tessalum::fuzz
