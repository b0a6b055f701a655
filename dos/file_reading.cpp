// Opening, closing, reading, positioning and measuring of DOS files.
#include "dos/file_reading.h"

#include "dos/dos_call_guard.h"

namespace tessalum {

void OpenFile(DosServices& services, const std::string&, int16_t& handle, OpenAccess) {
  DosCallGuard guard(services);
  handle = -1;
}

void CloseFile(DosServices& services, const int16_t&) { DosCallGuard guard(services); }

uint16_t ReadBlock(DosServices& services, const int16_t&, void*, const uint16_t&) {
  DosCallGuard guard(services);
  return 0;
}

std::string_view ReadLinePiece(DosServices& services, const int16_t& handle, std::string& buffer) {
  int32_t next = 0;
  return ReadLinePiece(services, handle, buffer, next);
}

std::string_view ReadLinePiece(DosServices& services, const int16_t&, std::string&, int32_t& nextOffset) {
  DosCallGuard guard(services);
  nextOffset = 0;
  return {};
}

int16_t AtEndOfFile(DosServices& services, const int16_t&) {
  DosCallGuard guard(services);
  return -1;
}

int32_t FileLength(DosServices& services, const int16_t&) {
  DosCallGuard guard(services);
  return -1;
}

void SeekFile(DosServices& services, const int16_t&, const int32_t&) { DosCallGuard guard(services); }

}  // namespace tessalum
