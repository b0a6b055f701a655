// The call guard's entry and exit, and the critical-error handler.
#include "dos/dos_call_guard.h"

#include <algorithm>

#include "dos/dos_error.h"

namespace tessalum {

CriticalAction CriticalErrorHandler(DosServices& services, const CriticalError& error) {
  uint16_t number = CriticalTableNumber(error.code);
  if (services.dosMajorVersion >= 3) {
    // Sharing and lock violations also arrive as critical errors; the extended error tells them.
    if (const std::optional<uint16_t> index = ViolationIndex(services.pc.dos.ExtendedError().code))
      number = MainTableNumber(*index);
  }
  services.dosErrorNumber = number;
  // The flag makes DosCallGuard::Call skip its own recording, so the number set above survives.
  // Ignoring the error lets the DOS call return to Call, which then abandons the body or marks a
  // DosResult as failed.
  services.criticalFlag = 1;
  return CriticalAction::kIgnore;
}

DosCallGuard::DosCallGuard(DosServices& services) : services_(services) {
  services_.exitPointRegistered = false;
  // The previous vector must be read before the next statement replaces it, since the destructor
  // puts it back.
  previous_ = Kernel().GetCriticalErrorVector();
  Kernel().SetCriticalErrorVector(CriticalErrorVector{
      [](void* context, const CriticalError& error) {
        return CriticalErrorHandler(*static_cast<DosServices*>(context), error);
      },
      &services});
  services_.dosMajorVersion = static_cast<uint8_t>(Kernel().Version() & 0xFF);
  services_.dosErrorNumber = 0;
  services_.criticalFlag = 0;
}

DosCallGuard::~DosCallGuard() {
  services_.exitPointRegistered = false;
  Kernel().SetCriticalErrorVector(previous_);
}

void DosCallGuard::Record(uint32_t index) {
  // The clamp comes before the narrowing: 65536 cut to 16 bits would be index 0, which means no
  // error, whereas 33 gives 127.
  RecordErrorIndex(services_, static_cast<uint16_t>(std::min<uint32_t>(index, 33)));
}

}  // namespace tessalum
