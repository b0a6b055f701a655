// Whole-file reads and all-or-nothing writes over POSIX calls.
#include "platform/host/host_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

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

// The permissions the scratch file takes: a file it replaces keeps its permission bits, and its owner
// and group as far as the process may give them (the group alone when the owner cannot be), as
// editors keep them; a new file gets the usual ones. The bits go last, since a change of owner
// clears the set-user-ID and set-group-ID bits; a set-ID bit goes only with the owner or group it
// names, so that another's set-user-ID program never becomes one that runs as this user.
HostProblem TakePermissions(int fd, const HostOutput& output) {
  struct stat replaced {};
  if (output.exists && ::stat(output.target.c_str(), &replaced) == 0) {
    if (::fchown(fd, replaced.st_uid, replaced.st_gid) != 0) ::fchown(fd, static_cast<uid_t>(-1), replaced.st_gid);
    struct stat own {};
    if (::fstat(fd, &own) != 0) return Errno();
    mode_t mode = replaced.st_mode & 07777;
    if (own.st_uid != replaced.st_uid) mode &= ~static_cast<mode_t>(S_ISUID);
    if (own.st_gid != replaced.st_gid) mode &= ~static_cast<mode_t>(S_ISGID);
    return ::fchmod(fd, mode) == 0 ? HostProblem() : Errno();
  }
  // mkstemp creates the file for its owner only; a new output gets the usual permissions.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return ::fchmod(fd, 0666 & ~mask) == 0 ? HostProblem() : Errno();
}

// Writes bytes into the scratch file, every byte on the disk, with the output's permissions.
HostProblem Fill(ScratchFile& scratch, std::span<const uint8_t> bytes, const HostOutput& output) {
  if (scratch.Fd() < 0) return Errno();
  if (!WriteAll(scratch.Fd(), bytes) || ::fsync(scratch.Fd()) != 0) return Errno();
  if (HostProblem problem = TakePermissions(scratch.Fd(), output); !problem.empty()) return problem;
  if (!scratch.Close()) return Errno();
  return {};
}

// One file of a set on its way to its name: what stands there, the scratch file with its bytes, and
// the file the name had, kept under a second name until the whole set has its names.
struct PendingFile {
  HostOutput output;
  std::unique_ptr<ScratchFile> scratch;
  std::string aside;
};

// Gives the regular file at path a second name beside it (or, on a file system without links,
// moves it there), so that it can be put back.
HostProblem KeepAside(const std::string& path, std::string& aside) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    std::string name = FolderOf(path) + "/.tessalum-XXXXXX";
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return Errno();
    ::close(fd);
    ::unlink(name.c_str());
    bool kept = ::link(path.c_str(), name.c_str()) == 0;
    if (!kept && (errno == EPERM || errno == EOPNOTSUPP)) kept = ::rename(path.c_str(), name.c_str()) == 0;
    if (kept) {
      aside = std::move(name);
      return {};
    }
    if (errno != EEXIST) return Errno();
  }
  return std::strerror(EEXIST);
}

// Undoes a file's placing: its name gets back the file it had, or none.
void PutBack(PendingFile& file) {
  if (file.aside.empty()) {
    ::unlink(file.output.target.c_str());
    return;
  }
  // Both names may still be links to one file; rename then leaves both, and the unlink clears.
  ::rename(file.aside.c_str(), file.output.target.c_str());
  ::unlink(file.aside.c_str());
  file.aside.clear();
}

}  // namespace

HostProblem ReadHostFile(const std::string& path, std::size_t limit, std::vector<uint8_t>& bytes) {
  bytes.clear();
  // Told by its name first, so that no device is even opened; then by the open descriptor, which
  // is what is read. The open never waits (a FIFO without a writer would hold it for ever).
  struct stat info {};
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
  struct stat info {};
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
  const HostFileBytes file{path, bytes};
  std::size_t failed = 0;
  return WriteHostFilesWhole(std::span<const HostFileBytes>(&file, 1), existing, failed);
}

HostProblem WriteHostFilesWhole(std::span<const HostFileBytes> files, ExistingFile existing, std::size_t& failed) {
  if (files.size() > static_cast<std::size_t>(kMostScratchFiles)) {
    failed = static_cast<std::size_t>(kMostScratchFiles);
    return std::strerror(EMFILE);
  }
  std::vector<PendingFile> pending(files.size());
  for (failed = 0; failed < files.size(); ++failed) {
    PendingFile& file = pending[failed];
    file.output = InspectHostOutput(files[failed].path);
    if (!file.output.problem.empty()) return file.output.problem;
    if (existing == ExistingFile::kRefuse && file.output.exists) return std::strerror(EEXIST);
    // Beside the file it replaces, so that the rename stays within one file system.
    file.scratch = std::make_unique<ScratchFile>(FolderOf(file.output.target));
    if (HostProblem problem = Fill(*file.scratch, files[failed].bytes, file.output); !problem.empty()) return problem;
  }
  // The names are taken with the termination signals held: a signal finds the set whole or undone.
  HeldTerminationSignals held;
  HostProblem problem;
  std::size_t placed = 0;
  for (; placed < pending.size() && problem.empty(); ++placed) {
    // Only a file that a later name could still fail after needs keeping for putting back.
    PendingFile& file = pending[placed];
    if (existing == ExistingFile::kReplace && file.output.exists && placed + 1 < pending.size())
      problem = KeepAside(file.output.target, file.aside);
    if (problem.empty() && !file.scratch->Place(file.output.target, existing == ExistingFile::kRefuse)) {
      problem = Errno();
      if (!file.aside.empty()) PutBack(file);  // the name still holds its old file; drop the second name
    }
    if (!problem.empty()) failed = placed;
  }
  if (!problem.empty()) {
    placed = failed;
    while (placed-- > 0) PutBack(pending[placed]);
  }
  for (const PendingFile& file : pending)
    if (!file.aside.empty()) ::unlink(file.aside.c_str());
  return problem;
}

namespace {

// What a name stands for: the device and inode of its file, links followed; for a name that does not
// exist yet, those of its folder and its last component, so that two spellings of one new file are
// one. Nothing when the name cannot be reached (a dangling link, a folder that is not there).
struct HostIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  std::string leaf;  // empty for an existing file
  bool operator==(const HostIdentity&) const = default;
};

std::optional<HostIdentity> IdentityOf(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) return HostIdentity{info.st_dev, info.st_ino, {}};
  if (errno != ENOENT || ::lstat(path.c_str(), &info) == 0) return std::nullopt;
  const std::size_t slash = path.find_last_of('/');
  std::string leaf = slash == std::string::npos ? path : path.substr(slash + 1);
  if (leaf.empty() || leaf == "." || leaf == ".." || ::stat(FolderOf(path).c_str(), &info) != 0) return std::nullopt;
  return HostIdentity{info.st_dev, info.st_ino, std::move(leaf)};
}

}  // namespace

bool SameHostFile(const std::string& a, const std::string& b) {
  const std::optional<HostIdentity> first = IdentityOf(a);
  const std::optional<HostIdentity> second = IdentityOf(b);
  return first && second && *first == *second;
}

std::vector<std::string> ListHostFolder(const std::string& folder) {
  std::vector<std::string> names;
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
  if (!dir) return names;
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool StandardOutputIsTerminal() { return ::isatty(STDOUT_FILENO) == 1; }

int TerminalColumns() {
  for (int fd : {STDOUT_FILENO, STDERR_FILENO, STDIN_FILENO}) {
    winsize size{};
    if (::ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
  }
  return 0;
}

}  // namespace tessalum
