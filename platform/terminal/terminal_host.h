// The real backend: the PC's screen shown on the terminal the program runs in, the terminal's bytes
// turned into keys and mouse reports. Frames are sent where the program polls input or waits, and
// only the cells that changed. A terminal smaller than 80 x 25 shows a one-line message instead until
// it is large enough; a larger one shows the screen at its top left. Signals are served at the same
// points: a termination request restores the terminal and ends the program by that signal, Ctrl+Z
// restores it and stops, and the return redraws everything with the modes switched on again.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/pc/adapter_profile.h"
#include "platform/pc/host.h"

namespace tessalum {

class Pc;

struct TerminalHostOptions {
  int inputFd = 0;
  int outputFd = 1;
  const char* term = nullptr;  // the terminal type; nullptr: $TERM
};

class TerminalHost : public Host {
 public:
  // Reads what the terminal offers and installs the signal handlers; the terminal is not changed
  // until Start. Check Ready first.
  explicit TerminalHost(TerminalHostOptions options = {});
  ~TerminalHost() override;
  TerminalHost(const TerminalHost&) = delete;
  TerminalHost& operator=(const TerminalHost&) = delete;

  bool Ready() const;
  const std::string& Error() const;  // why it is not ready
  // A colour terminal is a VGA with a colour display, one without colours a monochrome adapter.
  AdapterProfile Adapter() const;
  // Whether the terminal reports the mouse.
  bool MousePresent() const;

  // Takes over the terminal / gives it back as it was (also done by the destructor).
  void Start();
  void Stop();

  uint64_t NowNanos() override;
  void Service(Pc& pc, uint64_t waitNanos) override;
  void Sleep(Pc& pc, uint64_t nanos) override;
  void Bell() override;

  // Sends what changed on the PC's screen since the last frame.
  void Render(const Pc& pc);
  // Everything written to the terminal so far.
  uint64_t BytesWritten() const;

 private:
  struct State;
  void ServeSignals();
  void ShowScreen(Pc& pc);
  void ReadInput(Pc& pc, uint64_t waitNanos);
  [[noreturn]] void Terminate(int signal);
  void Suspend();

  std::unique_ptr<State> state_;
};

// The message shown while the terminal is too small.
std::string TerminalTooSmallMessage(int rows, int columns);

}  // namespace tessalum
