// The scratch file an all-or-nothing write fills before it takes the output's name. It never
// outlives the process: while it exists, every signal whose default action ends the process (SIGHUP,
// SIGINT, SIGQUIT, SIGTERM, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF,
// SIGPOLL, SIGSTKFLT, SIGPWR, SIGTRAP, the real-time signals, and the crashes SIGSEGV, SIGBUS,
// SIGFPE, SIGILL, SIGABRT, SIGSYS) removes it before it takes its course (a signal the process
// ignores stays ignored); only SIGKILL cannot. The signals are held while the file is created,
// placed or removed, so at every instant it is either registered for removal, under its
// final name, or gone. Up to kMostScratchFiles exist at a time (a set of outputs written together);
// one more cannot be created (EMFILE).
#pragma once

#include <signal.h>

#include <string>

namespace tessalum {

inline constexpr int kMostScratchFiles = 4;

// Holds those signals for its lifetime, so that steps taken meanwhile are, as far as they can tell,
// one.
class HeldTerminationSignals {
 public:
  HeldTerminationSignals();
  ~HeldTerminationSignals();
  HeldTerminationSignals(const HeldTerminationSignals&) = delete;
  HeldTerminationSignals& operator=(const HeldTerminationSignals&) = delete;

 private:
  sigset_t old_;
};

class ScratchFile {
 public:
  // Creates an empty file, readable and writable by its owner only, in folder; check Fd().
  explicit ScratchFile(const std::string& folder);
  // Removes the file unless it took its name.
  ~ScratchFile();
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  // The open descriptor, or -1 when the file could not be created (errno tells why).
  int Fd() const { return fd_; }
  // Closes the descriptor now, so that a failing close is seen; false on failure (errno tells why).
  bool Close();
  // Gives the file the name path in one step: with refuseExisting it never replaces a name that
  // exists (errno EEXIST), otherwise it replaces a file of that name. False on failure (errno).
  bool Place(const std::string& path, bool refuseExisting);

 private:
  int fd_ = -1;
  int slot_ = -1;  // its place among the names the signals remove
  std::string path_;
};

}  // namespace tessalum
