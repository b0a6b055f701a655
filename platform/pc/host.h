// The backend a Pc runs on: the real terminal or the headless test double.
// The Pc calls it to show its screen, to collect input and to measure or pass time; the backend never
// calls into the program except to hand input to the Pc's keyboard and mouse, and, once, to let the
// program keep its work when a termination request ends it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace tessalum {

class Pc;

// A wait without a time limit.
inline constexpr uint64_t kWaitForInput = UINT64_MAX;

// Why a termination request ends the program: a hang-up (SIGHUP, or a terminal gone), a signal that
// ends the process without a core dump (SIGTERM, SIGINT, SIGUSR1, SIGALRM, ...), or one whose
// default dumps core (SIGQUIT, SIGTRAP, SIGXCPU, SIGXFSZ), when the work is not written.
enum class EndingRequest {
  kHangUp,
  kTerminate,
  kOther,
};

class Host {
 public:
  // What the program does with its work when a termination request ends it; it returns a line for
  // standard error (empty: nothing to say). The backend runs it once, before it gives the terminal
  // back, and writes the line once the terminal is back.
  using EndingSave = std::function<std::string(EndingRequest)>;

  virtual ~Host() = default;

  // Monotonic time in nanoseconds since an arbitrary start.
  virtual uint64_t NowNanos() = 0;

  // Shows the visible page if it changed, then hands waiting input to pc.keyboard and pc.mouse.
  // With waitNanos > 0 it may block up to that long for input to arrive; kWaitForInput blocks until
  // input or a signal comes (or a key sequence the backend holds is due).
  virtual void Service(Pc& pc, uint64_t waitNanos) = 0;

  // Shows the screen, then lets nanos pass while input keeps arriving into the type-ahead buffer.
  virtual void Sleep(Pc& pc, uint64_t nanos) = 0;

  // Sounds the bell.
  virtual void Bell() = 0;

  void SetEndingSave(EndingSave save) { endingSave_ = std::move(save); }
  // Runs the ending save, once: later calls, and calls from inside it, find none and return "".
  std::string RunEndingSave(EndingRequest request) {
    const EndingSave save = std::exchange(endingSave_, nullptr);
    return save ? save(request) : std::string();
  }

 private:
  EndingSave endingSave_;
};

}  // namespace tessalum
