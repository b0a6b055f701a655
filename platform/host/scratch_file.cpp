// A scratch file removed by the termination signals, created and placed with them held.
#include "platform/host/scratch_file.h"

#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace tessalum {

namespace {

// Every signal whose default action ends the process and that can be caught (the real-time signals
// besides, taken in EachEndingSignal).
constexpr std::array kEnding = {
    SIGHUP,
    SIGINT,
    SIGQUIT,
    SIGILL,
    SIGTRAP,
    SIGABRT,
    SIGBUS,
    SIGFPE,
    SIGUSR1,
    SIGSEGV,
    SIGUSR2,
    SIGPIPE,
    SIGALRM,
    SIGTERM,
    SIGXCPU,
    SIGXFSZ,
    SIGVTALRM,
    SIGPROF,
    SIGPOLL,
    SIGSYS,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
};

template <class Each>
void EachEndingSignal(Each&& each) {
  for (int signal : kEnding) each(signal);
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) each(signal);
}

// What the handler reads: the names to remove, copied into static storage (a handler may not
// allocate), and the dispositions to hand the signal back to. The handlers are in place while any
// name is registered.
char registeredPaths[kMostScratchFiles][PATH_MAX];
volatile sig_atomic_t registered[kMostScratchFiles] = {};
int registeredCount = 0;
struct sigaction previous[NSIG];
bool replaced[NSIG];

void OnTermination(int signal) {
  const int savedErrno = errno;
  for (int slot = 0; slot < kMostScratchFiles; ++slot) {
    if (registered[slot] != 0) ::unlink(registeredPaths[slot]);
    registered[slot] = 0;
  }
  // The signal is blocked while this runs: raised again (or, for a fault, met again when the faulting
  // instruction runs again), it takes its previous course on return.
  if (signal > 0 && signal < NSIG && replaced[signal]) {
    ::sigaction(signal, &previous[signal], nullptr);
    replaced[signal] = false;
  }
  ::raise(signal);
  errno = savedErrno;
}

void InstallHandlers() {
  EachEndingSignal([](int signal) {
    struct sigaction current {};
    ::sigaction(signal, nullptr, &current);
    replaced[signal] = false;
    if (current.sa_handler == SIG_IGN) return;  // nohup and the like: the signal cannot end us
    struct sigaction action {};
    action.sa_handler = OnTermination;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    replaced[signal] = ::sigaction(signal, &action, &previous[signal]) == 0;
  });
}

void RestoreHandlers() {
  EachEndingSignal([](int signal) {
    if (replaced[signal]) ::sigaction(signal, &previous[signal], nullptr);
    replaced[signal] = false;
  });
}

// The slot the name takes; -1 when every slot is taken or the name is too long to copy.
int Register(const std::string& path) {
  if (path.size() >= PATH_MAX) return -1;
  for (int slot = 0; slot < kMostScratchFiles; ++slot) {
    if (registered[slot] != 0) continue;
    std::memcpy(registeredPaths[slot], path.c_str(), path.size() + 1);
    registered[slot] = 1;
    if (registeredCount++ == 0) InstallHandlers();
    return slot;
  }
  return -1;
}

void Unregister(int& slot) {
  if (slot < 0) return;
  registered[slot] = 0;
  slot = -1;
  if (--registeredCount == 0) RestoreHandlers();
}

}  // namespace

HeldTerminationSignals::HeldTerminationSignals() {
  sigset_t set;
  sigemptyset(&set);
  EachEndingSignal([&set](int signal) { sigaddset(&set, signal); });
  ::sigprocmask(SIG_BLOCK, &set, &old_);
}

HeldTerminationSignals::~HeldTerminationSignals() { ::sigprocmask(SIG_SETMASK, &old_, nullptr); }

ScratchFile::ScratchFile(const std::string& folder) {
  HeldTerminationSignals held;
  std::string name = folder + "/.tessalum-XXXXXX";
  fd_ = ::mkstemp(name.data());
  if (fd_ < 0) return;
  slot_ = Register(name);
  if (slot_ < 0) {
    ::close(fd_);
    fd_ = -1;
    ::unlink(name.c_str());
    errno = EMFILE;
    return;
  }
  path_ = std::move(name);
}

ScratchFile::~ScratchFile() {
  const int savedErrno = errno;
  if (fd_ >= 0) ::close(fd_);
  if (!path_.empty()) {
    HeldTerminationSignals held;
    ::unlink(path_.c_str());
    Unregister(slot_);
  }
  errno = savedErrno;
}

bool ScratchFile::Close() {
  const int fd = fd_;
  fd_ = -1;
  return fd < 0 || ::close(fd) == 0;
}

bool ScratchFile::Place(const std::string& path, bool refuseExisting) {
  HeldTerminationSignals held;
  bool placed = false;
  if (refuseExisting) {
    // link() refuses an existing name, so a file that appeared meanwhile is never replaced.
    placed = ::link(path_.c_str(), path.c_str()) == 0;
    // A file system without hard links (FAT, some network disks): check, then rename.
    if (!placed && (errno == EPERM || errno == EOPNOTSUPP)) {
      struct stat info {};
      if (::lstat(path.c_str(), &info) == 0) {
        errno = EEXIST;
      } else if (::rename(path_.c_str(), path.c_str()) == 0) {
        path_.clear();
        Unregister(slot_);
        return true;
      }
    }
  } else if (::rename(path_.c_str(), path.c_str()) == 0) {
    path_.clear();
    Unregister(slot_);
    return true;
  }
  const int savedErrno = errno;
  // After a link the scratch name is a second name of the placed file: drop it.
  ::unlink(path_.c_str());
  path_.clear();
  Unregister(slot_);
  errno = savedErrno;
  return placed;
}

}  // namespace tessalum
