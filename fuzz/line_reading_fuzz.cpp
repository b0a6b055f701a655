// Line reading through the DOS kernel over arbitrary file contents, buffer sizes and sequences of
// reads, end-of-file tests and seeks on one open file. Every result is checked
// against a model of the file as a byte string: each piece, the error number it leaves, the offset
// of the next read and the position; and reading the whole file from its start ends.
//
// Input: the buffer size (a byte below 200, otherwise the following word), the number of
// operations (low 5 bits) and each operation (a kind byte, a seek's offset after it), then the
// file's content.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "dos/dos_error.h"
#include "dos/dos_services.h"
#include "dos/file_reading.h"
#include "fuzz/support/fuzz_bytes.h"
#include "tests/support/rig.h"

namespace tessalum::fuzz {
namespace {

// A folder of this process for the file under test, removed when the process ends.
struct ScratchFolder {
  ScratchFolder()
      : path(std::filesystem::temp_directory_path() /
             ("tessalum-fuzz-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(path);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::filesystem::path path;
};

struct Expected {
  std::string piece;
  uint16_t error = 0;
  uint32_t next = 0;
};

// What a read of the next line piece gives at `position` with a buffer of `size` bytes.
Expected ModelPiece(std::string_view file, uint32_t position, std::size_t size) {
  const std::size_t room = std::min<std::size_t>(size, 0xFFFF);
  if (room == 0) return {"", dos_error::kLineContinues, position};
  if (position >= file.size()) return {"", dos_error::kEndOfFile, position};
  const std::string_view read = file.substr(position, room);
  const std::size_t end = read.find_first_of("\r\n");
  Expected expected;
  if (end == std::string_view::npos) {
    expected.piece = std::string(read);
    expected.next = static_cast<uint32_t>(position + read.size());
    if (read.size() == room) expected.error = dos_error::kLineContinues;
  } else {
    expected.piece = std::string(read.substr(0, end));
    std::size_t after = position + end + 1;
    if (read[end] == '\r' && after < file.size() && file[after] == '\n') ++after;
    expected.next = static_cast<uint32_t>(after);
  }
  if (!expected.piece.empty() && expected.piece.back() == '\x1A') expected.piece.pop_back();
  return expected;
}

class Reader {
 public:
  Reader(DosServices& dos, int16_t handle, std::string_view file, std::size_t bufferSize)
      : dos_(dos), handle_(handle), file_(file), buffer_(bufferSize, '\0') {}

  // Reads a piece and checks it; false at the end of the file or when nothing can be read.
  bool Piece() {
    const Expected expected = ModelPiece(file_, position_, buffer_.size());
    std::fill(buffer_.begin(), buffer_.end(), '\0');
    int32_t next = 0;
    const std::string_view piece = ReadLinePiece(dos_, handle_, buffer_, next);
    Require(piece == expected.piece, "the piece is the line's next bytes");
    Require(piece.empty() || (piece.data() >= buffer_.data() &&
                              piece.data() + piece.size() <= buffer_.data() + buffer_.size()),
            "the piece lies in the buffer");
    Require(GetErrorNumber(dos_) == expected.error, "the error number tells how the piece ended");
    Require(next == static_cast<int32_t>(expected.next), "the next offset is where reading goes on");
    position_ = expected.next;
    return expected.error != dos_error::kEndOfFile && !buffer_.empty();
  }
  void AtEnd() {
    const bool atEnd = AtEndOfFile(dos_, handle_);
    Require(atEnd == (position_ >= file_.size()), "the end of the file is where it is");
  }
  void Seek(int32_t offset) {
    SeekFile(dos_, handle_, offset);
    Require(GetErrorNumber(dos_) == 0, "a seek succeeds");
    position_ = static_cast<uint32_t>(offset);
  }
  // Every piece from the start to the end of the file; each read moves on, so this ends.
  void WholeFile() {
    Seek(0);
    for (std::size_t reads = 0; Piece(); ++reads)
      Require(reads <= file_.size(), "reading the whole file ends");
  }

 private:
  DosServices& dos_;
  int16_t handle_;
  std::string_view file_;
  std::string buffer_;
  uint32_t position_ = 0;
};

}  // namespace
}  // namespace tessalum::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace tessalum;
  using namespace tessalum::fuzz;
  static const ScratchFolder folder;
  FuzzBytes in(data, size);
  const uint8_t sizeByte = in.Byte();
  const std::size_t bufferSize = sizeByte < 200 ? sizeByte : in.Word();
  std::string operations;
  for (int count = in.Byte() & 31; count > 0; --count) {
    const uint8_t kind = in.Byte();
    operations += static_cast<char>(kind);
    if (kind % 5 == 2) operations += std::string(in.Take(4));  // the seek's offset
  }
  const std::string_view file = in.Rest();
  std::ofstream(folder.path / "LINES.TXT", std::ios::binary | std::ios::trunc)
      .write(file.data(), static_cast<std::streamsize>(file.size()));

  test::Rig rig;
  DosServices dos(rig.pc);
  rig.pc.dos.MapDrive('D', folder.path.string());
  int16_t handle = -1;
  handle = OpenFile(dos, "D:\\LINES.TXT", OpenAccess::kRead);
  Require(handle > 4, "the file opens");
  {
    Reader reader(dos, handle, file, bufferSize);
    FuzzBytes ops(reinterpret_cast<const uint8_t*>(operations.data()), operations.size());
    while (!ops.Empty()) {
      switch (ops.Byte() % 4) {
        case 0: reader.Piece(); break;
        case 1: reader.AtEnd(); break;
        case 2: reader.Seek(ops.SignedDword()); break;
        default: reader.Seek(static_cast<int32_t>(ops.Byte() % (file.size() + 2))); break;
      }
    }
    reader.WholeFile();
  }
  CloseFile(dos, handle);
  Require(GetErrorNumber(dos) == 0, "the file closes");
  return 0;
}
