// The backend a Pc runs on: the real terminal or the headless test double.
// The Pc calls it to show its screen, to collect input and to measure or pass time; the backend never
// calls into the program except to hand input to the Pc's keyboard and mouse.
#pragma once

#include <cstdint>

namespace tessalum {

class Pc;

// A wait without a time limit.
inline constexpr uint64_t kWaitForInput = UINT64_MAX;

class Host {
 public:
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
};

}  // namespace tessalum
