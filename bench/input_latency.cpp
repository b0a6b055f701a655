// Latency of keyboard input on the real terminal: the time from a key's bytes being written to the
// pseudo-terminal until the program's answer is on the screen as libvterm shows it. The program is
// the key_echo tool, which logs each key it reads. A baseline of the same round trip through a raw
// cat (no program logic, no curses) tells how much of it the pseudo-terminal and libvterm take.
// The editor itself is timed on a key that moves a guide marker (a and A in turn), from the key
// to the marker's letter in its new row. Prints median, 90th percentile and maximum in microseconds
// for several keys and for mouse reports, and each median as a multiple of the baseline's.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/app_session.h"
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

void Report(const char* name, const std::vector<double>& samples, double baselineMedian) {
  if (samples.empty()) {
    std::printf("%-36s no samples\n", name);
    return;
  }
  const Summary s = Summarise(samples);
  std::printf("%-36s n=%4zu  median %8.1f us  p90 %8.1f us  max %8.1f us  %5.2f x raw cat\n", name,
              samples.size(), s.median, s.p90, s.max, s.median / baselineMedian);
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

// cat with the terminal in raw mode and echo off, so that every key is read and written back by a
// process, as the program does (with echo on, the kernel itself would answer). Each marker is
// written over the last one at the start of the row.
std::vector<double> TimeCat(int rounds) {
  e2e::PtyTerminal term("/bin/sh", {"-c", "stty raw -echo && echo READY && exec cat"});
  if (!term.WaitForText("READY", std::chrono::milliseconds(5000))) return {};
  term.Settle(std::chrono::milliseconds(100));
  std::vector<double> samples;
  for (int i = 0; i < rounds; ++i) {
    const std::string expected = "m" + std::to_string(i);
    term.Settle(std::chrono::milliseconds(30), std::chrono::milliseconds(200));
    const Clock::time_point start = Clock::now();
    term.Send("\r" + expected);
    term.WaitFor([&] {
      for (int row = 1; row <= term.Rows(); ++row) {
        if (term.ScreenText(row).rfind(expected + " ", 0) == 0) return true;
      }
      return false;
    },
                 std::chrono::milliseconds(2000));
    samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  return samples;
}

// The editor's answer to a key: a guide marker moved down (a) or up (A) one row, its letter seen in
// the row it moved to.
std::vector<double> TimeMarkerKeys(int rounds) {
  e2e::AppSession app;
  std::vector<double> samples;
  if (!app.StartEditing()) {
    std::printf("the editor's start screen did not appear\n");
    return samples;
  }
  e2e::PtyTerminal& term = app.Terminal();
  for (int i = 0; i < rounds; ++i) {
    const bool down = i % 2 == 0;
    const int row = down ? 7 : 6;
    term.Settle(std::chrono::milliseconds(30), std::chrono::milliseconds(200));
    const Clock::time_point start = Clock::now();
    term.Send(down ? "a" : "A");
    if (!term.WaitFor([&] { return term.CellText(row, 25) == "A"; }, std::chrono::milliseconds(2000))) {
      std::printf("no answer to marker key %d\n", i);
      return samples;
    }
    samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  term.Send("\033x");
  term.WaitExit(std::chrono::seconds(10));
  return samples;
}

}  // namespace
}  // namespace tessalum::bench

int main() {
  using namespace tessalum;
  const std::vector<double> cat = bench::TimeCat(120);
  if (cat.empty()) {
    std::printf("the raw cat did not start\n");
    return 1;
  }
  const double baseline = bench::Summarise(cat).median;
  std::vector<std::pair<const char*, std::vector<double>>> results;
  {
    e2e::PtyTerminal term(e2e::TestTool("key_echo"));
    if (!term.WaitForText("KEY ECHO", std::chrono::milliseconds(5000))) {
      std::printf("key_echo did not start\n");
      return 1;
    }
    int events = 0;
    results.emplace_back("printable key", bench::TimeEcho(term, {"a", "Z", "5"}, 40, events));
    results.emplace_back("arrow and function keys",
                         bench::TimeEcho(term, {"\x1B[A", "\x1BOP", "\x1B[1;5D"}, 40, events));
    results.emplace_back("mouse press/release",
                         bench::TimeEcho(term, {"\x1B[<0;10;5M", "\x1B[<0;10;5m"}, 60, events));
    results.emplace_back("lone Esc (includes its wait)", bench::TimeEcho(term, {"\x1B"}, 20, events));
    term.Send("\x11");
    term.WaitExit();
  }
  results.emplace_back("editor: guide-marker key", bench::TimeMarkerKeys(120));
  for (const auto& [name, samples] : results) bench::Report(name, samples, baseline);
  bench::Report("baseline: pty + libvterm via raw cat", cat, baseline);
  return 0;
}
