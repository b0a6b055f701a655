// The frame every DOS service runs in, and the critical-error handler it installs. The guard clears
// the error number, installs CriticalErrorHandler as the critical-error vector for the service's
// duration and puts the previous one back when it ends. Each DOS call goes through Call: a call
// that raised a critical error abandons the rest of the service (Run's body), which then gives its
// failure result; without a body running, such a call simply returns as failed.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "dos/dos_services.h"
#include "platform/dos/dos_kernel.h"

namespace tessalum {

// Entered by the kernel with a critical error: sets the error number from the extended error
// (sharing or lock violation) or the critical table, sets the critical flag and asks DOS to ignore.
CriticalAction CriticalErrorHandler(DosServices& services, const CriticalError& error);

class DosCallGuard {
 public:
  explicit DosCallGuard(DosServices& services);
  ~DosCallGuard();
  DosCallGuard(const DosCallGuard&) = delete;
  DosCallGuard& operator=(const DosCallGuard&) = delete;

  // Thrown by Call inside Run's body when a critical error ends the service.
  struct Abandoned {};

  DosKernel& Kernel() { return services_.pc.dos; }

  // Makes one DOS call: call takes the DosKernel and gives its answer. A DosResult that fails with a
  // DOS error code is recorded through the main table unless record is false. After a critical
  // error the call abandons Run's body; outside one it returns as failed.
  template <class CallFn>
  auto Call(CallFn&& call, bool record = true) {
    auto result = std::forward<CallFn>(call)(Kernel());
    if (services_.criticalFlag != 0) {
      services_.criticalFlag = 0;
      if (services_.exitPointRegistered) throw Abandoned{};
      if constexpr (std::is_same_v<decltype(result), DosResult>) result.carry = true;
      return result;
    }
    if constexpr (std::is_same_v<decltype(result), DosResult>) {
      if (result.carry && record) Record(result.value);
    }
    return result;
  }

  // Runs body with the exit point registered; a critical error during it gives failure instead.
  template <class Result, class Body>
  Result Run(Result failure, Body&& body) {
    services_.exitPointRegistered = true;
    try {
      Result result = std::forward<Body>(body)();
      services_.exitPointRegistered = false;
      return result;
    } catch (const Abandoned&) {
      services_.exitPointRegistered = false;
      return failure;
    }
  }

  template <class Body>
  void Run(Body&& body) {
    Run(0, [&] {
      std::forward<Body>(body)();
      return 0;
    });
  }

  // The error number = main table [min(index, 33)].
  void Record(uint32_t index);

 private:
  DosServices& services_;
  CriticalErrorVector previous_;
};

}  // namespace tessalum
