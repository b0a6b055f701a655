// The open files of the DOS stand-in: handles 0-4 belong to the standard devices, files get handles
// 5 to 19 (a process's 20 handles). Each file keeps its own position and a read buffer, so that the
// small reads and the seeks back of line reading are served without a system call each; a write
// drops the buffer. A file open through one handle cannot be emptied or deleted through its name.
#pragma once

#include <cstdint>
#include <optional>
#include <sys/types.h>
#include <vector>

namespace tessalum {

struct DosOpenFile {
  int fd = -1;
  uint8_t drive = 0;
  dev_t device = 0;  // identity of the file, to tell whether it is open through another handle
  ino_t inode = 0;
  bool canRead = false;
  bool canWrite = false;
  uint32_t position = 0;
  std::vector<uint8_t> buffer;  // bytes of the file from bufferStart on
  uint64_t bufferStart = 0;
  std::size_t bufferLength = 0;
};

class DosHandleTable {
 public:
  static constexpr uint16_t kFirstFileHandle = 5;
  static constexpr uint16_t kHandleCount = 20;
  static constexpr std::size_t kBufferSize = 16384;

  DosHandleTable() = default;
  ~DosHandleTable();
  DosHandleTable(const DosHandleTable&) = delete;
  DosHandleTable& operator=(const DosHandleTable&) = delete;

  // The handle of a newly opened file; nullopt when every handle is taken (the file is not kept).
  std::optional<uint16_t> Add(DosOpenFile file);
  DosOpenFile* Find(uint16_t handle);
  // Closes the file; errno of close, or 0.
  int Remove(uint16_t handle);
  std::size_t Count() const;
  // Whether the file of that identity is open through some handle.
  bool IsOpen(dev_t device, ino_t inode) const;

  // Reads up to count bytes at the file's position into out and moves the position on; the bytes
  // read, or -1 with errno in error.
  static long Read(DosOpenFile& file, uint8_t* out, std::size_t count, int& error);
  // Writes count bytes at the position; the bytes written (short when the disk is full), or -1 with
  // errno in error when nothing was written.
  static long Write(DosOpenFile& file, const uint8_t* bytes, std::size_t count, int& error);

 private:
  std::vector<std::optional<DosOpenFile>> files_ = std::vector<std::optional<DosOpenFile>>(kHandleCount);
};

}  // namespace tessalum
