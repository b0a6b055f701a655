// Wake-ups of a program that waits, over 10 seconds on the real terminal, counted by the kernel
// (/proc/<pid>/status: voluntary and involuntary context switches): the editor's main loop, the
// help viewer, the font list and a Y/N question, each after a mouse motion (which any-motion
// tracking reports), against `less` showing a file in the same run. Target: 0 a second, as less.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "tests/e2e/app_session.h"

namespace tessalum::bench {
namespace {

using namespace std::chrono_literals;

// Adds the two counters into one running total since the process began, so a caller needs the
// difference of two readings. If the status file cannot be opened, the loop never runs and the
// result is 0.
unsigned long long ContextSwitches(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  unsigned long long total = 0;
  while (std::getline(in, line)) {
    // rfind with position 0 matches only at the start of the line. The number follows the colon
    // after white space, which stoull skips: "voluntary_ctxt_switches: 150" adds 150.
    if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
      total += std::stoull(line.substr(line.find(':') + 1));
  }
  return total;
}

// Settling first keeps the drawing caused by earlier input out of the count. With 1200 switches
// before and 1205 after 10.0 s, it prints 5 wake-ups, 0.50 a second.
void MeasureWakeUps(const char* name, e2e::PtyTerminal& term) {
  term.Settle(300ms, 2000ms);
  const unsigned long long before = ContextSwitches(term.Pid());
  const auto start = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(10s);
  // The sleep may last longer than asked, so the rate is divided by the measured time.
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const unsigned long long woken = ContextSwitches(term.Pid()) - before;
  std::printf("%-34s %llu wake-ups in %.1f s = %.2f a second\n", name, woken, wall,
              static_cast<double>(woken) / wall);
}

}  // namespace
}  // namespace tessalum::bench

int main() {
  using namespace tessalum;
  using namespace std::chrono_literals;
  enum class Window {
    kMainLoop,
    kHelp,
    kList,
    kQuestion,
  };
  const std::pair<Window, const char*> windows[] = {{Window::kMainLoop, "tessalum, main loop"},
                                                    {Window::kHelp, "tessalum, help viewer"},
                                                    {Window::kList, "tessalum, font list"},
                                                    {Window::kQuestion, "tessalum, Y/N question"}};
  for (const auto& [window, name] : windows) {
    // Each window gets a session of its own, so nothing opened for one is still there for the
    // next.
    e2e::AppSession app;
    {
      // Both streams are temporaries, closed at the end of their statements, so the files are
      // complete before the editor starts.
      std::ofstream(app.Folder() / "TESSHELP.TXT") << "Help line 1\r\nHelp line 2\r\n";
      std::ofstream(app.Folder() / "ONE.LCF") << "x";
    }
    if (!app.StartEditing()) {
      std::printf("%s: the editor did not start\n", name);
      continue;
    }
    e2e::PtyTerminal& t = app.Terminal();
    app.MouseMove(10, 30);
    // Stays true for the main loop, which has no window to wait for.
    bool shown = true;
    switch (window) {
      case Window::kMainLoop: break;
      case Window::kHelp:
        t.Send("\x1BOP");
        shown = t.WaitForText("[F3=Search]");
        break;
      case Window::kList:
        app.Click(21, 52);
        shown = t.WaitForText(" LCF FILES ");
        break;
      case Window::kQuestion:
        // The same two clicks are made twice, and only the wait after the second round decides
        // whether the question is shown.
        for (int round = 0; round < 2; ++round) {
          app.Click(16, 39);
          t.WaitForText("Choose Character to Save");
          app.Click(15, 49);
          t.Settle(300ms, 3000ms);
        }
        shown = t.WaitForText("<Y or N>");
        break;
    }
    // Sent once the window is open, so the motion reaches that window; MeasureWakeUps then settles
    // before its first reading.
    app.MouseMove(12, 40);
    if (shown) {
      bench::MeasureWakeUps(name, t);
    } else {
      std::printf("%s: the window did not open\n", name);
    }
  }
  {
    const std::string file = "/tmp/tessalum-bench-less.txt";
    std::ofstream(file) << "a file for less\n";
    e2e::PtyTerminal less("/usr/bin/less", {file});
    if (less.WaitForText("a file for less", 5000ms)) bench::MeasureWakeUps("less, showing a file", less);
    less.Send("q");
  }
  return 0;
}
