// Signal handlers that record, and the emergency terminal restore.
#include "platform/terminal/terminal_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "platform/terminal/bounded_write.h"

namespace tessalum::terminal_signals {

namespace {

// Every signal whose default action ends the process and that can be caught is either a termination
// request (served where the program polls) or a crash (served at once); the real-time signals are
// requests too.
constexpr std::array<int, 4> kTermination = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr std::array kFurtherTermination = {
    SIGUSR1,
    SIGUSR2,
    SIGALRM,
    SIGVTALRM,
    SIGPROF,
    SIGXCPU,
    SIGXFSZ,
    SIGPIPE,
    SIGTRAP,
    SIGPOLL,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
};
constexpr std::array<int, 6> kCrash = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGSYS};

// Calls each(signal) for every termination request signal.
template <class Each>
void ForEachTermination(Each&& each) {
  for (int signal : kTermination) each(signal);
  for (int signal : kFurtherTermination) each(signal);
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) each(signal);
}

volatile sig_atomic_t termination = 0;
volatile sig_atomic_t suspendRequested = 0;
volatile sig_atomic_t continued = 0;
volatile sig_atomic_t resized = 0;

bool installed = false;
struct sigaction previous[NSIG];
bool saved[NSIG];

// The emergency restore, readable from a handler.
char restoreBytes[2048];
size_t restoreLength = 0;
int restoreFd = -1;
int restoreFlags = -1;  // the descriptor's flags: a write cut short may have left it non-blocking
termios restoreSettings;
volatile sig_atomic_t restoreArmed = 0;

// The process ends right after the emergency restore: a terminal that does not read gets this long.
constexpr uint64_t kEmergencyWriteNanos = 250'000'000;

void OnTermination(int signal) {
  if (termination != 0) {
    // The first request was not served: the program is not polling. Restore and end now.
    EmergencyRestore();
    EndBySignal(signal);
  }
  termination = signal;
}

void OnSuspend(int) { suspendRequested = 1; }
void OnContinue(int) { continued = 1; }
void OnResize(int) { resized = 1; }

void OnCrash(int signal, siginfo_t* info, void*) {
  const int savedErrno = errno;
  EmergencyRestore();
  sigaction(signal, &previous[signal], nullptr);
  // A fault repeats when the handler returns and meets the previous handler; a signal that was sent
  // (kill, raise, abort) must be sent again. It stays blocked until this handler returns.
  if (info == nullptr || info->si_code <= 0) raise(signal);
  errno = savedErrno;
}

// The termination signals, held while a handler that may restore the terminal runs: the restore
// waits for a terminal that reads slowly, and a request coming meanwhile would end the process
// inside that wait, before the settings are back (a paste's Ctrl+C and Ctrl+Backslash in a stop's
// cooked moment come close together).
sigset_t TerminationSet() {
  sigset_t set;
  sigemptyset(&set);
  ForEachTermination([&set](int signal) { sigaddset(&set, signal); });
  return set;
}

void Handle(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_mask = TerminationSet();
  action.sa_flags = 0;  // no SA_RESTART: a wait in poll returns at once to serve the signal
  saved[signal] = sigaction(signal, &action, &previous[signal]) == 0;
}

// The stack the crash handlers run on, so that a stack overflow too restores the terminal.
alignas(16) char alternateStack[64 * 1024];

// Sets up the alternate stack, once: one already in place (a sanitizer's) is kept.
void UseAlternateStack() {
  stack_t current{};
  if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) == 0) return;
  stack_t stack{};
  stack.ss_sp = alternateStack;
  stack.ss_size = sizeof alternateStack;
  sigaltstack(&stack, nullptr);
}

void HandleCrash(int signal) {
  struct sigaction action {};
  action.sa_sigaction = OnCrash;
  action.sa_mask = TerminationSet();
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  saved[signal] = sigaction(signal, &action, &previous[signal]) == 0;
}

}  // namespace

void Install() {
  if (installed) return;
  installed = true;
  termination = 0;
  suspendRequested = 0;
  continued = 0;
  resized = 0;
  for (int signal : kTermination) Handle(signal, OnTermination);
  // The further ones only where they would end the process: one the process was started ignoring
  // (SIGPIPE or SIGALRM under some shells, nohup's) stays ignored.
  ForEachTermination([](int signal) {
    if (std::find(kTermination.begin(), kTermination.end(), signal) != kTermination.end()) return;
    struct sigaction current {};
    if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) return;
    Handle(signal, OnTermination);
  });
  Handle(SIGTSTP, OnSuspend);
  Handle(SIGCONT, OnContinue);
  Handle(SIGWINCH, OnResize);
  UseAlternateStack();
  for (int signal : kCrash) HandleCrash(signal);
}

void Uninstall() {
  if (!installed) return;
  for (int signal = 1; signal < NSIG; ++signal) {
    if (saved[signal]) sigaction(signal, &previous[signal], nullptr);
    saved[signal] = false;
  }
  installed = false;
}

void SetEmergencyRestore(int fd, std::string_view bytes, const termios& settings) {
  // Held while the restore is rewritten, so no handler ever finds it disarmed or half written.
  const sigset_t held = TerminationSet();
  sigset_t old;
  sigprocmask(SIG_BLOCK, &held, &old);
  restoreLength = std::min(bytes.size(), sizeof restoreBytes);
  std::memcpy(restoreBytes, bytes.data(), restoreLength);
  restoreFd = fd;
  restoreFlags = fcntl(fd, F_GETFL);
  restoreSettings = settings;
  restoreArmed = 1;
  sigprocmask(SIG_SETMASK, &old, nullptr);
}

void ClearEmergencyRestore() { restoreArmed = 0; }

void EmergencyRestore() {
  if (restoreArmed == 0) return;
  restoreArmed = 0;
  WriteWithin(restoreFd, restoreBytes, restoreLength, kEmergencyWriteNanos);
  if (restoreFlags >= 0) fcntl(restoreFd, F_SETFL, restoreFlags);
  tcsetattr(restoreFd, TCSANOW, &restoreSettings);
}

int PendingTermination() { return termination; }

bool TakeSuspend() {
  const bool came = suspendRequested != 0;
  suspendRequested = 0;
  return came;
}

bool TakeContinue() {
  const bool came = continued != 0;
  continued = 0;
  return came;
}

bool TakeResize() {
  const bool came = resized != 0;
  resized = 0;
  return came;
}

bool AnyPending() { return termination != 0 || suspendRequested != 0 || continued != 0 || resized != 0; }

sigset_t RecordedSignals() {
  sigset_t set = TerminationSet();
  sigaddset(&set, SIGTSTP);
  sigaddset(&set, SIGCONT);
  sigaddset(&set, SIGWINCH);
  return set;
}

void HoldTerminationRequests() {
  const sigset_t held = TerminationSet();
  sigprocmask(SIG_BLOCK, &held, nullptr);
}

void EndBySignal(int signal) {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(signal);
  _exit(128 + signal);
}

void StopSelf() {
  // SIGTSTP is held while its default action is in place: a Ctrl+Z arriving meanwhile merges with
  // the one raised here instead of stopping the process a second time.
  sigset_t stop, old;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  sigprocmask(SIG_BLOCK, &stop, &old);
  struct sigaction action {
  }, handler{};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTSTP, &action, &handler);
  raise(SIGTSTP);
  sigset_t open = old;
  sigdelset(&open, SIGTSTP);
  sigprocmask(SIG_SETMASK, &open, nullptr);  // the process stops here, and goes on when continued
  sigprocmask(SIG_BLOCK, &stop, nullptr);
  sigaction(SIGTSTP, &handler, nullptr);
  sigprocmask(SIG_SETMASK, &old, nullptr);
}

}  // namespace tessalum::terminal_signals
