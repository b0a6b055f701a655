// Opening, closing, reading, positioning and measuring of DOS files.
#include "dos/file_reading.h"

#include <algorithm>
#include <cstring>

#include "dos/dos_call_guard.h"
#include "dos/dos_error.h"
#include "dos/dos_name_buffer.h"

namespace tessalum {

namespace {

constexpr char kCarriageReturn = 13;
constexpr char kLineFeed = 10;
constexpr char kEndOfFileMark = 26;

// Keeps the bit pattern, so a handle of -1 from a failed open becomes 65535.
uint16_t Unsigned(int16_t handle) { return static_cast<uint16_t>(handle); }

// The first carriage return or line feed among the count bytes, or begin + count.
const char* FirstLineEnd(const char* begin, std::size_t count) {
  // Finding the line feed first limits the second search to the bytes before it. In "ab", 13, 10,
  // "cd" the feed is at 3, so only 3 bytes are searched and the result is begin + 2. With no
  // carriage return there, begin + before is the feed itself or the end of the bytes.
  const void* feed = std::memchr(begin, kLineFeed, count);
  const std::size_t before = feed != nullptr ? static_cast<std::size_t>(static_cast<const char*>(feed) - begin) : count;
  const void* carriageReturn = std::memchr(begin, kCarriageReturn, before);
  return carriageReturn != nullptr ? static_cast<const char*>(carriageReturn) : begin + before;
}

}  // namespace

int16_t OpenFile(DosServices& services, const std::string& name, OpenAccess access) {
  DosCallGuard guard(services);
  int16_t handle = -1;
  guard.Run([&] {
    if (!ToDosName(services, name)) return;
    const DosResult opened = guard.Call(
        [&](DosKernel& dos) { return dos.Open(services.nameBuffer.data(), static_cast<uint8_t>(access)); },
        false);
    if (!opened.carry) {
      handle = static_cast<int16_t>(opened.value);
      return;
    }
    uint32_t index = opened.value;
    // Access denied is too coarse, so DOS is asked for its extended code straight after the failed
    // open, before another call can replace it. If ViolationIndex has no match, the plain code
    // stands.
    if (index == dos_code::kAccessDenied && services.dosMajorVersion >= 3) {
      const uint16_t extended = guard.Call([](DosKernel& dos) { return dos.ExtendedError(); }).code;
      index = ViolationIndex(extended).value_or(index);
    }
    guard.Record(index);
  });
  return handle;
}

void CloseFile(DosServices& services, const int16_t& handle) {
  DosCallGuard guard(services);
  guard.Run([&] {
    // The standard devices' handles are never closed.
    if (Unsigned(handle) <= 4) {
      guard.Record(dos_code::kInvalidHandle);
      return;
    }
    // A handle of -1 passes the test above as 65535, so it is DOS that answers for it.
    guard.Call([&](DosKernel& dos) { return dos.Close(Unsigned(handle)); });
  });
}

uint16_t ReadBlock(DosServices& services, const int16_t& handle, void* buffer, const uint16_t& count) {
  DosCallGuard guard(services);
  return guard.Run<uint16_t>(0, [&]() -> uint16_t {
    // Without this test a zero count would return 0 and the short-read comparison below would
    // record nothing.
    if (count == 0) {
      guard.Record(dos_index::kLineContinues);
      return 0;
    }
    const DosResult read = guard.Call([&](DosKernel& dos) { return dos.Read(Unsigned(handle), buffer, count); });
    if (read.carry) return 0;
    // The bytes that did arrive are still returned: with 100 bytes left and a count of 512, the
    // result is 100 and the end-of-file number is set.
    if (read.value < count) guard.Record(dos_index::kEndOfFile);
    return static_cast<uint16_t>(read.value);
  });
}

std::string_view ReadLinePiece(DosServices& services, const int16_t& handle, std::string& buffer) {
  int32_t nextOffset = 0;
  return ReadLinePiece(services, handle, buffer, nextOffset);
}

// Makes one read of up to a whole buffer, cuts it at the first line end and seeks back over the
// surplus, so the handle's own position carries the state between calls.
std::string_view ReadLinePiece(DosServices& services, const int16_t& handle, std::string& buffer,
                               int32_t& nextOffset) {
  DosCallGuard guard(services);
  // Stays -1 when the read or the position query fails, so a caller can tell that the next offset
  // is unknown.
  nextOffset = -1;
  return guard.Run<std::string_view>({}, [&]() -> std::string_view {
    // Seeking by 0 from the current position moves nothing and returns where the file stands.
    const auto here = [&] {
      const DosResult position = guard.Call([&](DosKernel& dos) { return dos.Seek(Unsigned(handle), 1, 0); }, false);
      if (!position.carry) nextOffset = static_cast<int32_t>(position.value);
    };
    const uint16_t length = static_cast<uint16_t>(std::min<std::size_t>(buffer.size(), 0xFFFF));
    if (length == 0) {
      guard.Record(dos_index::kLineContinues);
      here();
      return {};
    }
    const DosResult read =
        guard.Call([&](DosKernel& dos) { return dos.Read(Unsigned(handle), buffer.data(), length); });
    if (read.carry) return {};
    const std::size_t got = read.value;
    if (got == 0) {
      guard.Record(dos_index::kEndOfFile);
      here();
      return {};
    }

    // A line ends at a carriage return, a line feed, or a carriage return and line feed pair.
    const char* begin = buffer.data();
    const char* end = FirstLineEnd(begin, got);
    std::size_t pieceLength = got;
    int32_t moveBack = 0;
    if (end != begin + got) {
      pieceLength = static_cast<std::size_t>(end - begin);
      std::size_t consumed = pieceLength + 1;
      if (*end == kCarriageReturn) {
        if (consumed < got) {
          if (buffer[consumed] == kLineFeed) ++consumed;
        } else {
          // The carriage return was the last byte read: a line feed after it belongs to it.
          char next = 0;
          // If the peeked byte is a line feed it stays consumed; otherwise the next call would
          // take it for an empty line. Any other byte is given back by moving one back.
          const DosResult peek = guard.Call([&](DosKernel& dos) { return dos.Read(Unsigned(handle), &next, 1); });
          if (!peek.carry && peek.value == 1 && next != kLineFeed) moveBack = 1;
        }
      }
      // With 10 bytes read as "ab", 13, 10, "cdefgh", the piece is 2 long, 4 bytes are consumed
      // and the position moves back 6.
      moveBack += static_cast<int32_t>(got - consumed);
    }
    // Needed even when moveBack is 0, because its result supplies nextOffset.
    const DosResult position =
        guard.Call([&](DosKernel& dos) { return dos.Seek(Unsigned(handle), 1, -moveBack); });
    if (!position.carry) nextOffset = static_cast<int32_t>(position.value);

    // Drops one mark at the very end of the piece; the file position stays past it.
    if (pieceLength > 0 && buffer[pieceLength - 1] == kEndOfFileMark) --pieceLength;
    // A final line without a line end that leaves room in the buffer records nothing. One that
    // fills it exactly is reported as continuing, and the next call then finds the end of the
    // file.
    if (end == begin + got && got == length) guard.Record(dos_index::kLineContinues);
    return std::string_view(buffer.data(), pieceLength);
  });
}

bool AtEndOfFile(DosServices& services, const int16_t& handle) {
  DosCallGuard guard(services);
  // A critical error also yields true, so a loop that reads until the end stops.
  return guard.Run<bool>(true, [&]() -> bool {
    char scratch = 0;
    const DosResult read = guard.Call([&](DosKernel& dos) { return dos.Read(Unsigned(handle), &scratch, 1); });
    if (read.carry || read.value == 0) return true;
    // Gives back the byte read as a test, so the next read starts with it.
    guard.Call([&](DosKernel& dos) { return dos.Seek(Unsigned(handle), 1, -1); }, false);
    return false;
  });
}

void SeekFile(DosServices& services, const int16_t& handle, const int32_t& position) {
  DosCallGuard guard(services);
  guard.Run([&] {
    // Only handle 0 is refused here, whereas CloseFile refuses 0 to 4.
    if (handle == 0) {
      guard.Record(dos_code::kInvalidHandle);
      return;
    }
    guard.Call([&](DosKernel& dos) { return dos.Seek(Unsigned(handle), 0, position); });
  });
}

}  // namespace tessalum
