// Handle allocation and the buffered reads and direct writes of open files.
#include "platform/dos/dos_handle_table.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace tessalum {

namespace {

// pread that retries after interruptions; -1 with errno on failure.
ssize_t ReadAt(int fd, uint8_t* out, std::size_t count, uint64_t offset) {
  for (;;) {
    const ssize_t got = pread(fd, out, count, static_cast<off_t>(offset));
    // pread leaves the descriptor's own offset alone, so the position kept in DosOpenFile is the
    // one that counts.
    if (got >= 0 || errno != EINTR) return got;
  }
}

}  // namespace

DosHandleTable::~DosHandleTable() {
  for (std::optional<DosOpenFile>& file : files_) {
    if (file) close(file->fd);
  }
}

std::optional<uint16_t> DosHandleTable::Add(DosOpenFile file) {
  for (uint16_t handle = kFirstFileHandle; handle < kHandleCount; ++handle) {
    if (!files_[handle]) {
      files_[handle] = std::move(file);
      return handle;
    }
  }
  // Add owns the descriptor from the call on, even when no handle is free, so the caller must not
  // close it again.
  close(file.fd);
  return std::nullopt;
}

DosOpenFile* DosHandleTable::Find(uint16_t handle) {
  // Slots 0 to 4 are never filled by Add, so device handles give nullptr here just like closed
  // ones.
  return handle < kHandleCount && files_[handle] ? &*files_[handle] : nullptr;
}

int DosHandleTable::Remove(uint16_t handle) {
  DosOpenFile* file = Find(handle);
  if (file == nullptr) return EBADF;
  const int result = close(file->fd);
  const int error = result == 0 ? 0 : errno;
  files_[handle].reset();
  // Linux releases the descriptor even when close is interrupted, so EINTR counts as closed; a
  // retry could hit a descriptor opened since.
  return error == EINTR ? 0 : error;
}

std::size_t DosHandleTable::Count() const {
  return static_cast<std::size_t>(std::count_if(files_.begin(), files_.end(),
                                                [](const auto& file) { return file.has_value(); }));
}

bool DosHandleTable::IsOpen(dev_t device, ino_t inode) const {
  return std::any_of(files_.begin(), files_.end(), [&](const auto& file) {
    // Inode numbers are unique only within one device, so both must match.
    return file && file->device == device && file->inode == inode;
  });
}

long DosHandleTable::Read(DosOpenFile& file, uint8_t* out, std::size_t count, int& error) {
  std::size_t done = 0;
  while (done < count) {
    const uint64_t position = file.position;
    // With 16384 bytes buffered from 0, a read of 1000 at 16000 takes 384 here, then the loop
    // refills at 16384 for the other 616.
    if (position >= file.bufferStart && position < file.bufferStart + file.bufferLength) {
      const std::size_t offset = static_cast<std::size_t>(position - file.bufferStart);
      const std::size_t take = std::min(count - done, file.bufferLength - offset);
      std::memcpy(out + done, file.buffer.data() + offset, take);
      done += take;
      file.position += static_cast<uint32_t>(take);
      continue;
    }
    if (count - done >= kBufferSize) {  // a large read goes straight to its destination
      const ssize_t got = ReadAt(file.fd, out + done, count - done, position);
      if (got < 0) {
        error = errno;
        return done > 0 ? static_cast<long>(done) : -1;
      }
      done += static_cast<std::size_t>(got);
      file.position += static_cast<uint32_t>(got);
      // One direct read ends the call even if it came up short.
      break;
    }
    file.buffer.resize(kBufferSize);
    const ssize_t got = ReadAt(file.fd, file.buffer.data(), kBufferSize, position);
    if (got < 0) {
      error = errno;
      file.bufferLength = 0;
      // Bytes already delivered win over the error: the count is returned, though error is set as
      // well.
      return done > 0 ? static_cast<long>(done) : -1;
    }
    file.bufferStart = position;
    file.bufferLength = static_cast<std::size_t>(got);
    // The buffer is left empty at end of file, so a later read asks the file again and sees bytes
    // appended meanwhile.
    if (got == 0) break;  // end of file
  }
  return static_cast<long>(done);
}

long DosHandleTable::Write(DosOpenFile& file, const uint8_t* bytes, std::size_t count, int& error) {
  // Dropped even if nothing gets written, since the buffered bytes could otherwise be stale after
  // the write.
  file.bufferLength = 0;
  std::size_t done = 0;
  while (done < count) {
    const ssize_t put = pwrite(file.fd, bytes + done, count - done, static_cast<off_t>(file.position));
    if (put < 0) {
      if (errno == EINTR) continue;
      error = errno;
      break;
    }
    if (put == 0) break;
    done += static_cast<std::size_t>(put);
    file.position += static_cast<uint32_t>(put);
  }
  // error is set only on failure and tested here, so the caller must pass it in as 0 for an empty
  // write to return 0.
  if (done == 0 && error != 0) return -1;
  return static_cast<long>(done);
}

}  // namespace tessalum
