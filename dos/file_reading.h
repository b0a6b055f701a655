// Opening, closing, block and line reading, positioning and measuring of DOS files. Every service
// clears the DOS error number when it starts and leaves a number behind on failure; none stops the
// program.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "dos/dos_services.h"

namespace tessalum {

// DOS access modes of an open (the low bits of AL of function 0x3D).
enum class OpenAccess : uint8_t {
  kRead = 0,
  kWrite = 1,
  kReadWrite = 2,
};

// Opens an existing file with the given access; neither creates nor truncates it. Gives the DOS
// handle, or -1 on failure. Callers that only read ask for kRead, so read-only files open.
int16_t OpenFile(DosServices& services, const std::string& name, OpenAccess access);

// Closes a handle; handles 0 to 4 are refused with 52 and never closed.
void CloseFile(DosServices& services, const int16_t& handle);

// One DOS read of count bytes into buffer (which must hold count bytes); gives the bytes stored.
// count 0 records 83 and reads nothing; a short read records 62.
uint16_t ReadBlock(DosServices& services, const int16_t& handle, void* buffer, const uint16_t& count);

// Reads the next piece of a text line into buffer's own storage, up to buffer.size() bytes, and gives
// the piece (valid until buffer changes). A carriage return and line feed pair, a lone carriage
// return and a lone line feed each end a line and are consumed. Records 83 when the buffer filled
// before a line end (append the next piece), 62 when nothing could be read. nextOffset receives the
// file position where the next read starts: after the last piece of a line, the start of the next.
std::string_view ReadLinePiece(DosServices& services, const int16_t& handle, std::string& buffer);
std::string_view ReadLinePiece(DosServices& services, const int16_t& handle, std::string& buffer,
                               int32_t& nextOffset);

// True at the end of the file or on a read failure, else false (the position is then unchanged).
bool AtEndOfFile(DosServices& services, const int16_t& handle);

// Moves the position to offset position from the start of the file; handle 0 records 52.
void SeekFile(DosServices& services, const int16_t& handle, const int32_t& position);

}  // namespace tessalum
