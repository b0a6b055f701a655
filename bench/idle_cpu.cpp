// CPU used by an idle program on the real terminal over 10 seconds, read from the kernel's count of
// the process's run time (/proc/<pid>/schedstat, nanoseconds). Measured for the key_echo tool (a
// loop of mouse and keyboard polls like the main loop's) and, when the main binary runs, for its
// title screen. Also shows, through the poll_pace tool, that polls between which the program works
// return at once while polls of an idle program wait.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include "tests/e2e/support/pty_terminal.h"

namespace tessalum::bench {
namespace {

double RunTimeSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/schedstat");
  unsigned long long onCpu = 0;
  in >> onCpu;
  return static_cast<double>(onCpu) / 1e9;
}

void MeasureIdle(const char* name, e2e::PtyTerminal& term, double seconds) {
  term.Settle(std::chrono::milliseconds(300), std::chrono::milliseconds(2000));
  const double before = RunTimeSeconds(term.Pid());
  const auto start = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double used = RunTimeSeconds(term.Pid()) - before;
  std::printf("%-36s %.1f s wall, %.4f s CPU = %.3f %% of a core\n", name, wall, used, 100.0 * used / wall);
}

}  // namespace
}  // namespace tessalum::bench

int main() {
  using namespace tessalum;
  {
    e2e::PtyTerminal term(e2e::TestTool("key_echo"));
    if (!term.WaitForText("KEY ECHO", std::chrono::milliseconds(5000))) {
      std::printf("key_echo did not start\n");
      return 1;
    }
    bench::MeasureIdle("key_echo, idle poll loop", term, 10.0);
    term.Send("\x11");
    term.WaitExit();
  }
  {
    e2e::PtyTerminal term(e2e::TessalumBinary());
    if (term.WaitForText("Press the Space Bar", std::chrono::milliseconds(5000))) {
      bench::MeasureIdle("tessalum, title screen", term, 10.0);
      term.Send(" ");
      if (term.WaitForText("EDIT", std::chrono::milliseconds(5000))) bench::MeasureIdle("tessalum, main loop", term, 10.0);
    } else {
      std::printf("tessalum: title screen not shown, not measured\n");
    }
  }
  {
    // The idle polls wait for a key: one comes half a second after the busy passes have ended, so
    // the idle passes take about that long, where busy ones return at once.
    e2e::PtyTerminal term(e2e::TestTool("poll_pace"), {"20000", "50"});
    if (term.WaitForText("WORKED", std::chrono::milliseconds(60000))) {
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      term.Send("q");
    }
    if (term.WaitForText("PACE", std::chrono::milliseconds(10000))) {
      std::string pace = term.ScreenText(1);
      pace.erase(pace.find_last_not_of(' ') + 1);
      std::printf("poll pace: %s (the idle polls waited for a key sent after 0.5 s)\n", pace.c_str());
      term.Send("q");
      term.WaitExit();
    } else {
      std::printf("poll_pace did not finish\n");
    }
  }
  return 0;
}
