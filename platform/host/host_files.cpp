// Whole-file reads and all-or-nothing writes over POSIX calls.
#include "platform/host/host_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tessalum {

namespace {

HostProblem Errno() { return std::strerror(errno); }

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now, so that a failing close (a full network disk, say) is reported.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes = bytes.subspan(static_cast<std::size_t>(n));
  }
  return true;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

HostProblem ReadHostFile(const std::string& path, std::size_t limit, std::vector<uint8_t>& bytes) {
  bytes.clear();
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return Errno();
  struct stat info{};
  if (::fstat(fd.get(), &info) != 0) return Errno();
  if (S_ISDIR(info.st_mode)) return std::strerror(EISDIR);
  uint8_t chunk[65536];
  for (;;) {
    const ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Errno();
    if (n == 0) return {};
    if (bytes.size() + static_cast<std::size_t>(n) > limit) {
      bytes.clear();
      return "file is larger than " + std::to_string(limit) + " bytes";
    }
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
}

HostProblem WriteHostFileWhole(const std::string& path, std::span<const uint8_t> bytes, ExistingFile existing) {
  if (existing == ExistingFile::kRefuse && HostFileExists(path)) return std::strerror(EEXIST);
  std::string scratch = FolderOf(path) + "/.tessalum-XXXXXX";
  Descriptor fd(::mkstemp(scratch.data()));
  if (fd.get() < 0) return Errno();
  HostProblem problem;
  if (!WriteAll(fd.get(), bytes) || ::fsync(fd.get()) != 0) problem = Errno();
  // mkstemp creates the file for its owner only; an output file gets the usual permissions.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  if (problem.empty() && ::fchmod(fd.get(), 0666 & ~mask) != 0) problem = Errno();
  if (!fd.Close() && problem.empty()) problem = Errno();
  if (problem.empty()) {
    // link() refuses an existing name, so a file that appeared meanwhile is never replaced.
    bool placed = existing == ExistingFile::kRefuse ? ::link(scratch.c_str(), path.c_str()) == 0
                                                    : ::rename(scratch.c_str(), path.c_str()) == 0;
    // A file system without hard links (FAT, some network disks): check, then rename.
    if (!placed && existing == ExistingFile::kRefuse && (errno == EPERM || errno == EOPNOTSUPP)) {
      if (HostFileExists(path)) errno = EEXIST;
      else placed = ::rename(scratch.c_str(), path.c_str()) == 0;
    }
    if (!placed) problem = Errno();
  }
  ::unlink(scratch.c_str());
  return problem;
}

bool HostFileExists(const std::string& path) {
  struct stat info{};
  return ::lstat(path.c_str(), &info) == 0;
}

bool StandardOutputIsTerminal() { return ::isatty(STDOUT_FILENO) == 1; }

}  // namespace tessalum
