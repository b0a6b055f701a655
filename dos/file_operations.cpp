// Testing, counting, listing, creating, copying and writing files; changing directory; probing.
#include "dos/file_operations.h"

#include "dos/dos_call_guard.h"

namespace tessalum {

int16_t FileExists(DosServices& services, const std::string&) {
  DosCallGuard guard(services);
  return 0;
}

int32_t CountMatches(DosServices& services, const std::string&) {
  DosCallGuard guard(services);
  return 0;
}

void ListMatches(DosServices& services, std::vector<std::string>&) { DosCallGuard guard(services); }

void CreateEmptyFile(DosServices& services, const std::string&) { DosCallGuard guard(services); }

uint16_t CopyFile(DosServices& services, const std::string&, const std::string&, std::string&,
                  uint16_t& stage) {
  DosCallGuard guard(services);
  stage = 0;
  return stage;
}

void WriteBlock(DosServices& services, const int16_t&, const void*, const uint16_t&) {
  DosCallGuard guard(services);
}

void ChangeDirectory(DosServices& services, const std::string&) { DosCallGuard guard(services); }

int16_t ProbeDrive(DosServices& services, const std::string&) {
  DosCallGuard guard(services);
  return 0;
}

}  // namespace tessalum
