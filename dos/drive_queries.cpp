// Free space, current drive, drive existence and current directory queries.
#include "dos/drive_queries.h"

#include "dos/dos_call_guard.h"

namespace tessalum {

int32_t FreeDiskBytes(DosServices& services, const std::string&) {
  DosCallGuard guard(services);
  return 0;
}

char CurrentDriveLetter(DosServices& services) {
  DosCallGuard guard(services);
  return static_cast<char>('A' + guard.Kernel().CurrentDrive());
}

int16_t DriveExists(DosServices& services, const std::string&) {
  DosCallGuard guard(services);
  return 0;
}

std::string CurrentDirectory(DosServices& services, const std::string&) {
  DosCallGuard guard(services);
  return "\\";
}

}  // namespace tessalum
