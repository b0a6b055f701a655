// A library the tests preload into a command: its fsync first makes the file named by
// TESSALUM_SLOW_FSYNC_MARK, then waits half a minute before it syncs, so that a test can signal
// the command while an output is being written. Without the variable it is the plain fsync.
#include <fcntl.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>

extern "C" int fsync(int fd) {
  if (const char* mark = std::getenv("TESSALUM_SLOW_FSYNC_MARK"); mark != nullptr) {
    const int made = open(mark, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (made >= 0) close(made);
    timespec wait{30, 0};
    nanosleep(&wait, nullptr);
  }
  return static_cast<int>(syscall(SYS_fsync, fd));
}
