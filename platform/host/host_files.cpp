// Whole-file reads and all-or-nothing writes over POSIX calls.
#include "platform/host/host_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/host/scratch_file.h"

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

 private:
  int fd_;
};

// The kind of a file that is not a regular one, as the messages say it.
const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

HostProblem NotRegular(mode_t mode) {
  const std::string kind = KindOf(mode);
  return kind.starts_with("a ") ? "is " + kind + ", not a regular file" : kind;
}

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
  // Told by its name first, so that no device is even opened; then by the open descriptor, which
  // is what is read. The open never waits (a FIFO without a writer would hold it for ever).
  struct stat info{};
  if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return NotRegular(info.st_mode);
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) return Errno();
  if (::fstat(fd.get(), &info) != 0) return Errno();
  if (!S_ISREG(info.st_mode)) return NotRegular(info.st_mode);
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

HostOutput InspectHostOutput(const std::string& path) {
  HostOutput output;
  output.target = path;
  struct stat info{};
  if (::lstat(path.c_str(), &info) != 0) {
    if (errno != ENOENT) output.problem = Errno();
    return output;
  }
  if (S_ISLNK(info.st_mode)) {
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr) {
      output.problem = errno == ENOENT ? "is a symbolic link to a file that does not exist" : Errno();
      return output;
    }
    output.target = resolved;
    std::free(resolved);
    if (::stat(output.target.c_str(), &info) != 0) {
      output.problem = Errno();
      return output;
    }
    if (!S_ISREG(info.st_mode)) {
      output.problem = std::string("is a symbolic link to ") + KindOf(info.st_mode) + ", not to a regular file";
      return output;
    }
  } else if (!S_ISREG(info.st_mode)) {
    output.problem = NotRegular(info.st_mode);
    return output;
  }
  output.exists = true;
  return output;
}

HostProblem WriteHostFileWhole(const std::string& path, std::span<const uint8_t> bytes, ExistingFile existing) {
  const HostOutput output = InspectHostOutput(path);
  if (!output.problem.empty()) return output.problem;
  if (existing == ExistingFile::kRefuse && output.exists) return std::strerror(EEXIST);
  // Beside the file it replaces, so that the rename stays within one file system.
  ScratchFile scratch(FolderOf(output.target));
  if (scratch.Fd() < 0) return Errno();
  if (!WriteAll(scratch.Fd(), bytes) || ::fsync(scratch.Fd()) != 0) return Errno();
  // mkstemp creates the file for its owner only; an output file gets the usual permissions.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  if (::fchmod(scratch.Fd(), 0666 & ~mask) != 0) return Errno();
  if (!scratch.Close()) return Errno();
  if (!scratch.Place(output.target, existing == ExistingFile::kRefuse)) return Errno();
  return {};
}

bool StandardOutputIsTerminal() { return ::isatty(STDOUT_FILENO) == 1; }

}  // namespace tessalum
