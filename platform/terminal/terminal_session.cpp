// Terminal settings and modes, entered and restored.
#include "platform/terminal/terminal_session.h"

#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>

#include "platform/pc/host.h"
#include "platform/terminal/bounded_write.h"
#include "platform/terminal/terminal_signals.h"

namespace tessalum {

namespace {

// How long a write may wait for the terminal once the program is ending by a signal: a terminal that
// has stopped reading must not keep it alive.
constexpr uint64_t kEndingWriteNanos = 250'000'000;

// The session exit() and the signal handlers restore; set while a session is entered.
TerminalSession* activeSession = nullptr;
bool exitHandlerRegistered = false;

void RestoreAtExit() {
  if (activeSession != nullptr) activeSession->Leave();
}

// Raw input: every byte as it comes, no echo, no translation, no flow control; Ctrl+C and Ctrl+Backslash
// arrive as keys, Ctrl+Z still stops the program, without flushing: the kernel's flush on a signal
// key would also discard output the terminal has not read yet, such as the restore written before a
// stop. Reads never block (the wait is done by poll).
termios ProgramSettings(termios settings) {
  settings.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  settings.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | IEXTEN);
  settings.c_lflag |= ISIG | NOFLSH;
  settings.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
  settings.c_cflag |= CS8;
  settings.c_cc[VINTR] = _POSIX_VDISABLE;
  settings.c_cc[VQUIT] = _POSIX_VDISABLE;
  settings.c_cc[VSUSP] = 0x1A;
  settings.c_cc[VMIN] = 0;
  settings.c_cc[VTIME] = 0;
  return settings;
}

bool Ending() { return terminal_signals::PendingTermination() != 0; }

// How long a write waits for room before it takes the terminal's output to be halted.
constexpr int kHaltedOutputMillis = 100;

// Lets output go on that a Ctrl+S halted. The program's settings have flow control off, so no halt
// is wanted while it owns the terminal; the kernel lifts a halt when flow control is switched off,
// but not one from a Ctrl+S it handles while that switch happens (the paste soak left the editor
// blocked in a write with flow control off). Output on alone would lift only a halt made by
// output off: hence both.
void RestartOutput(int fd) {
  tcflow(fd, TCOOFF);
  tcflow(fd, TCOON);
}

enum class Drain {
  kFirst,
  kNo,
};

// Applies the settings once output has drained, or at once when the program is ending (the output
// may never drain) or when asked. A signal cutting the wait short would leave them unapplied: try
// again.
void ApplySettings(int fd, const termios& settings, Drain drain = Drain::kFirst) {
  const int when = Ending() || drain == Drain::kNo ? TCSANOW : TCSADRAIN;
  while (tcsetattr(fd, when, &settings) != 0 && errno == EINTR) {
  }
}

}  // namespace

std::unique_ptr<TerminalSession> TerminalSession::Open(int inputFd, int outputFd, const char* term,
                                                       std::string& error) {
  termios original{};
  if (!isatty(inputFd) || !isatty(outputFd) || tcgetattr(inputFd, &original) != 0) {
    error = "it must run in a terminal";
    return nullptr;
  }
  std::optional<TerminalProfile> profile = LoadTerminalProfile(term, outputFd, error);
  if (!profile) return nullptr;
  return std::unique_ptr<TerminalSession>(new TerminalSession(inputFd, outputFd, std::move(*profile), original));
}

TerminalSession::TerminalSession(int inputFd, int outputFd, TerminalProfile profile, const termios& original)
    : inputFd_(inputFd), outputFd_(outputFd), profile_(std::move(profile)), original_(original) {}

TerminalSession::~TerminalSession() { Leave(); }

void TerminalSession::Enter() {
  if (entered_) return;
  if (!exitHandlerRegistered) {
    std::atexit(RestoreAtExit);
    exitHandlerRegistered = true;
  }
  // The settings found now are the terminal's own (the shell may have changed them during a stop),
  // except for the NOFLSH the stop added.
  if (termios found{}; tcgetattr(inputFd_, &found) == 0) original_ = found;
  if (noFlushAdded_) original_.c_lflag &= ~static_cast<tcflag_t>(NOFLSH);
  noFlushAdded_ = false;
  stopped_ = false;
  // Armed before the first raw setting and the first mode: from here on any signal restores.
  terminal_signals::SetEmergencyRestore(outputFd_, profile_.leave, original_);
  activeSession = this;
  entered_ = true;
  // At once, not after a drain: a Ctrl+S that came while the terminal was the shell's (during a
  // stop) has halted output, and only the raw settings, which turn flow control off, let it go on.
  // The program's settings change no output processing, so nothing pending is sent differently.
  ApplySettings(inputFd_, ProgramSettings(original_), Drain::kNo);
  RestartOutput(outputFd_);
  Write(profile_.enter);
}

void TerminalSession::Leave() {
  if (!entered_ && !stopped_) return;
  // The emergency restore stays armed until the terminal's own settings are back, so that a
  // second termination request while this waits for the terminal still restores it. Left for a
  // stop, the modes are off already and only the settings the stop kept (NOFLSH) remain.
  if (entered_) Write(profile_.leave);
  entered_ = false;
  stopped_ = false;
  noFlushAdded_ = false;
  ApplySettings(inputFd_, original_);
  terminal_signals::ClearEmergencyRestore();
  if (activeSession == this) activeSession = nullptr;
}

void TerminalSession::LeaveForStop() {
  if (!entered_) return;
  entered_ = false;
  Write(profile_.leave);
  termios settings = original_;
  noFlushAdded_ = (settings.c_lflag & NOFLSH) == 0;
  stopped_ = true;
  settings.c_lflag |= NOFLSH;
  ApplySettings(inputFd_, settings);
}

void TerminalSession::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    if (Ending()) {
      bytesWritten_ += WriteWithin(outputFd_, bytes.data(), bytes.size(), kEndingWriteNanos);
      return;
    }
    // A terminal without room for a while may have its output halted (see RestartOutput); one
    // that is only slow to read is waited for as before.
    if (pollfd room{outputFd_, POLLOUT, 0}; entered_ && poll(&room, 1, kHaltedOutputMillis) == 0)
      RestartOutput(outputFd_);
    const ssize_t written = write(outputFd_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && errno == EAGAIN) {
      pollfd fd{outputFd_, POLLOUT, 0};
      poll(&fd, 1, 100);
      continue;
    }
    if (written < 0 && errno == EIO) hungUp_ = true;
    if (written <= 0) return;
    bytes.remove_prefix(static_cast<size_t>(written));
    bytesWritten_ += static_cast<uint64_t>(written);
  }
}

size_t TerminalSession::Read(char* buffer, size_t capacity, uint64_t waitNanos) {
  pollfd fd{inputFd_, POLLIN, 0};
  const timespec wait{static_cast<time_t>(std::min<uint64_t>(waitNanos / 1'000'000'000, INT32_MAX)),
                      static_cast<long>(waitNanos % 1'000'000'000)};
  // The signals stay blocked from the check to the kernel's wait, which lets them in: one that came
  // after the backend last served them ends the wait at once instead of waiting for the next byte.
  const sigset_t recorded = terminal_signals::RecordedSignals();
  sigset_t open;
  pthread_sigmask(SIG_BLOCK, &recorded, &open);
  const int ready = terminal_signals::AnyPending()
                        ? 0
                        : ppoll(&fd, 1, waitNanos == kWaitForInput ? nullptr : &wait, &open);
  pthread_sigmask(SIG_SETMASK, &open, nullptr);
  if (ready <= 0) return 0;
  if ((fd.revents & POLLIN) == 0) {
    hungUp_ = (fd.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
    return 0;
  }
  const ssize_t count = read(inputFd_, buffer, capacity);
  if (count == 0 || (count < 0 && errno == EIO)) hungUp_ = true;
  return count > 0 ? static_cast<size_t>(count) : 0;
}

WindowSize TerminalSession::Size() const {
  winsize size{};
  if (ioctl(outputFd_, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0)
    return {kFrameRows, kFrameColumns};
  return {size.ws_row, size.ws_col};
}

}  // namespace tessalum
