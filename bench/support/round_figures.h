// Timing an operation in process over many rounds: the median and the fastest of the rounds'
// times, in microseconds.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace tessalum::bench {

using Clock = std::chrono::steady_clock;

struct Figure {
  double median;
  double fastest;
};

// microseconds holds at least one round.
inline Figure Summarise(std::vector<double> microseconds) {
  std::sort(microseconds.begin(), microseconds.end());
  return {microseconds[microseconds.size() / 2], microseconds.front()};
}

// The microseconds since start.
inline double Since(Clock::time_point start) {
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

}  // namespace tessalum::bench
