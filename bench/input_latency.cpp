// Latency of keyboard input on the real terminal: the time from a key's bytes being written to the
// pseudo-terminal until the program's answer is on the screen as libvterm shows it. The program is
// the key_echo tool, which logs each key it reads. A baseline of the same round trip through cat
// (no program logic, no curses) tells how much of it the pseudo-terminal and libvterm take.
// Prints median, 90th percentile and maximum in microseconds for several keys and for mouse reports.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/e2e/support/pty_terminal.h"

namespace tessalum::bench {
namespace {

using Clock = std::chrono::steady_clock;

struct Summary {
  double median, p90, max;
};

Summary Summarise(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  return {samples[samples.size() / 2], samples[samples.size() * 9 / 10], samples.back()};
}

void Report(const char* name, const std::vector<double>& samples) {
  const Summary s = Summarise(samples);
  std::printf("%-34s n=%4zu  median %8.1f us  p90 %8.1f us  max %8.1f us\n", name, samples.size(),
              s.median, s.p90, s.max);
}

// Sends each input after a pause (so the program has gone idle and waits in its poll) and times
// until the header shows the next event count.
std::vector<double> TimeEcho(e2e::PtyTerminal& term, const std::vector<std::string>& inputs, int rounds,
                             int& events) {
  std::vector<double> samples;
  for (int round = 0; round < rounds; ++round) {
    for (const std::string& input : inputs) {
      term.Settle(std::chrono::milliseconds(30), std::chrono::milliseconds(200));
      const std::string expected = "events=" + std::to_string(++events) + " ";
      const Clock::time_point start = Clock::now();
      term.Send(input);
      const bool seen = term.WaitFor([&] { return term.ScreenText(1).find(expected) != std::string::npos; },
                                     std::chrono::milliseconds(2000));
      const double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
      if (!seen) {
        std::printf("no answer to input %d\n", events);
        return samples;
      }
      samples.push_back(us);
    }
  }
  return samples;
}

std::vector<double> TimeCat(int rounds) {
  e2e::PtyTerminal term("/bin/cat");
  term.Settle(std::chrono::milliseconds(100));
  std::vector<double> samples;
  for (int i = 0; i < rounds; ++i) {
    const std::string marker = "m" + std::to_string(i) + "\r";
    const std::string expected = "m" + std::to_string(i);
    const Clock::time_point start = Clock::now();
    term.Send(marker);
    term.WaitFor([&] {
      for (int row = 1; row <= term.Rows(); ++row) {
        const std::string text = term.ScreenText(row);
        if (text.rfind(expected + " ", 0) == 0) return true;
      }
      return false;
    }, std::chrono::milliseconds(2000));
    samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    if (i % 20 == 19) term.Send("\x0C");  // keep the rows from filling: cat echoes, the tty clears nothing
  }
  return samples;
}

}  // namespace
}  // namespace tessalum::bench

int main() {
  using namespace tessalum;
  e2e::PtyTerminal term(e2e::TestTool("key_echo"));
  if (!term.WaitForText("KEY ECHO", std::chrono::milliseconds(5000))) {
    std::printf("key_echo did not start\n");
    return 1;
  }
  int events = 0;
  bench::Report("printable key", bench::TimeEcho(term, {"a", "Z", "5"}, 40, events));
  bench::Report("arrow and function keys", bench::TimeEcho(term, {"\x1B[A", "\x1BOP", "\x1B[1;5D"}, 40, events));
  bench::Report("mouse press/release", bench::TimeEcho(term, {"\x1B[<0;10;5M", "\x1B[<0;10;5m"}, 60, events));
  bench::Report("lone Esc (includes its wait)", bench::TimeEcho(term, {"\x1B"}, 20, events));
  bench::Report("baseline: pty + libvterm via cat", bench::TimeCat(120));
  term.Send("\x11");
  term.WaitExit();
  return 0;
}
