// The terminal while the program owns it: its settings (raw input, no echo, Ctrl+Z still suspends),
// the modes the profile switches on, and their restore on every way out (the settings are applied
// even when a signal cuts the wait for output short, and at once when the program is ending).
// Entering arms the emergency restore of the signal handlers and an exit handler, so that exit(),
// abort() and crashes leave the terminal as they found it too; it is armed before the first setting
// changes and disarmed only once the terminal's own settings are back, so at no instant outside its
// cooked state is the terminal left unrestorable. One session is active in the process at a time.
#pragma once

#include <termios.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/terminal/terminal_profile.h"

namespace tessalum {

struct WindowSize {
  int rows = 0;
  int columns = 0;
};

class TerminalSession {
 public:
  // Reads the profile of the terminal on outputFd; nullptr, with the reason in error, when there is
  // no terminal or no usable terminfo entry. The terminal is not touched yet.
  static std::unique_ptr<TerminalSession> Open(int inputFd, int outputFd, const char* term,
                                               std::string& error);
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  // Switches the terminal into the program's settings and modes (again after a suspend).
  void Enter();
  // Restores the terminal as it was found, also from a stop's settings; does nothing when neither
  // entered nor left for a stop.
  void Leave();
  // Restores the terminal for a stop: as Leave, but the signal keys flush nothing (NOFLSH) until
  // Enter, so that a Ctrl+Z or Ctrl+C arriving before the terminal has read the restore cannot
  // discard it; the emergency restore (to the settings as found) stays armed meanwhile.
  void LeaveForStop();
  bool Entered() const { return entered_; }

  // Writes all bytes (dropped when the terminal is gone). Once a termination request is pending,
  // only what the terminal takes within a short wait: one that has stopped reading must not keep an
  // ending program alive. While entered, output halted by flow control is let go on, as the
  // program's settings have none.
  void Write(std::string_view bytes);
  // Waits up to waitNanos (kWaitForInput: without a limit) for input, then reads what is there (at
  // most capacity bytes). Returns the count read; 0 when nothing came or a signal ended the wait or
  // was already waiting to be served.
  size_t Read(char* buffer, size_t capacity, uint64_t waitNanos);
  // Whether the terminal has gone away (its input hung up or its output failed).
  bool HungUp() const { return hungUp_; }
  // The window size, or 80 x 25 when the terminal does not tell.
  WindowSize Size() const;

  const TerminalProfile& Profile() const { return profile_; }
  uint64_t BytesWritten() const { return bytesWritten_; }

 private:
  TerminalSession(int inputFd, int outputFd, TerminalProfile profile, const termios& original);

  int inputFd_;
  int outputFd_;
  TerminalProfile profile_;
  termios original_;
  bool entered_ = false;
  bool stopped_ = false;       // left by LeaveForStop and not entered since
  bool noFlushAdded_ = false;  // LeaveForStop set NOFLSH, which the terminal's own settings lack
  uint64_t bytesWritten_ = 0;
  bool hungUp_ = false;
};

}  // namespace tessalum
