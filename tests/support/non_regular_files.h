// Names that are not regular files, made inside a test's own folder: a FIFO nobody writes, a FIFO
// a writer holds open (with bytes waiting and no end), a socket, a character device, a folder, a
// dangling and a looping symbolic link, and a link to a FIFO. The device is a null device of the
// folder's own, made only where the test may make one (as root); elsewhere it is left out. Nothing
// outside the folder is ever named, so a faulty program under test can replace or write into
// nothing but these.
#pragma once

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

namespace tessalum::test {

struct NonRegularName {
  std::string label;    // what the case is, for the test's trace
  std::string name;     // the entry in the folder
  std::string problem;  // what reading it says
};

class NonRegularFiles {
 public:
  // folder: an existing folder of the test's own.
  explicit NonRegularFiles(const std::string& folder) : folder_(folder) {
    Add("FIFO without a writer", "idle.fifo", "is a FIFO, not a regular file", ::mkfifo(Path("idle.fifo").c_str(), 0644) == 0);
    const bool fed = ::mkfifo(Path("fed.fifo").c_str(), 0644) == 0;
    // Read and write ends at once: the FIFO has a writer that never finishes.
    writer_ = fed ? ::open(Path("fed.fifo").c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC) : -1;
    if (writer_ >= 0 && ::write(writer_, "TESSALUM", 8) != 8) {
      ::close(writer_);
      writer_ = -1;
    }
    Add("FIFO with a writer", "fed.fifo", "is a FIFO, not a regular file", writer_ >= 0);
    Add("device", "null.dev", "is a device, not a regular file",
        ::geteuid() == 0 && ::mknod(Path("null.dev").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0);
    Add("socket", "listen.sock", "is a socket, not a regular file", MakeSocket(Path("listen.sock")));
    Add("folder", "folder.dir", "is a directory, not a regular file", ::mkdir(Path("folder.dir").c_str(), 0755) == 0);
    Add("dangling link", "dangling.lnk", "No such file or directory",
        ::symlink("no-such-file", Path("dangling.lnk").c_str()) == 0);
    Add("looping link", "loop.lnk", "Too many levels of symbolic links",
        ::symlink("loop.lnk", Path("loop.lnk").c_str()) == 0);
    Add("link to a FIFO", "to-fifo.lnk", "is a FIFO, not a regular file",
        ::symlink("idle.fifo", Path("to-fifo.lnk").c_str()) == 0);
  }
  ~NonRegularFiles() {
    if (writer_ >= 0) ::close(writer_);
    if (socket_ >= 0) ::close(socket_);
  }
  NonRegularFiles(const NonRegularFiles&) = delete;
  NonRegularFiles& operator=(const NonRegularFiles&) = delete;

  const std::vector<NonRegularName>& Names() const { return names_; }
  // Whether the device could be made (the cases then include it).
  bool HasDevice() const {
    for (const NonRegularName& entry : names_)
      if (entry.label == "device") return true;
    return false;
  }
  std::string Path(const std::string& name) const { return folder_ + "/" + name; }

 private:
  void Add(std::string label, std::string name, std::string problem, bool made) {
    if (made) names_.push_back({std::move(label), std::move(name), std::move(problem)});
  }
  bool MakeSocket(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    socket_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    return socket_ >= 0 && ::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
           ::listen(socket_, 1) == 0;
  }

  std::string folder_;
  int writer_ = -1;
  int socket_ = -1;
  std::vector<NonRegularName> names_;
};

}  // namespace tessalum::test
