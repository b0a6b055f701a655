// The process's signal handling while it owns the terminal. Handlers only record what came: a
// termination request (SIGINT, SIGTERM, SIGHUP, SIGQUIT, and every other signal whose default
// action ends the process and that is not a crash: SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF,
// SIGXCPU, SIGXFSZ, SIGPIPE, SIGTRAP, SIGPOLL, SIGSTKFLT, SIGPWR and the real-time signals, those
// the process did not start out ignoring), a suspend (SIGTSTP), a continue (SIGCONT) and a resize
// (SIGWINCH); the terminal backend acts on them where the program polls, waits or reads
// the clock. Two exceptions, because nothing else can act then: a second termination request while
// the first is still unserved restores the terminal and ends the process at once, and a crash signal
// (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGSYS) restores the terminal and then lets the signal
// take its previous course; its handler runs on a stack of its own, so a stack overflow is no
// exception. Every handler runs with the termination requests held, so a request that comes while
// a restore waits for the terminal cannot end the process before the settings are back. The restore
// bytes and terminal settings for those cases are kept here, copied into static storage, because a
// handler may not allocate; the restore waits only briefly for a terminal that does not read.
#pragma once

#include <signal.h>
#include <termios.h>

#include <string_view>

namespace tessalum::terminal_signals {

// Installs the handlers (once; later calls do nothing until Uninstall).
void Install();
// Puts back the dispositions found by Install.
void Uninstall();

// What a signal handler writes to fd and the settings it restores when it must end the process.
void SetEmergencyRestore(int fd, std::string_view bytes, const termios& settings);
void ClearEmergencyRestore();
// Writes the emergency restore now (also safe inside a handler).
void EmergencyRestore();

// The termination signal received and not yet served, or 0.
int PendingTermination();
// Each reports whether its signal came since the last call, and forgets it.
bool TakeSuspend();
bool TakeContinue();
bool TakeResize();

// Whether any recorded signal waits to be served.
bool AnyPending();
// The signals whose handlers record: a wait blocks them, checks AnyPending and lets them in only
// inside the kernel's wait, so one arriving just before the wait still ends it.
sigset_t RecordedSignals();

// Blocks the termination signals: a request that comes now stays pending (EndBySignal ends the
// process by its own signal in any case).
void HoldTerminationRequests();
// Ends the process by the signal with its default action (after the caller restored the terminal).
[[noreturn]] void EndBySignal(int signal);
// Stops the process as a default SIGTSTP would, returning when it is continued.
void StopSelf();

}  // namespace tessalum::terminal_signals
