// The help viewer's speed through the real terminal backend into a pseudo-terminal, on a help file of
// 16,382 lines (about 1.6 MB), against less(1) on the same file in the same kind of pseudo-terminal.
// Each step is timed from the moment its keys are sent until its result is on the terminal's screen:
//   first screen  the viewer after F1 (target under 5 ms); less from its start (less -S FILE)
//   end           End, which measures the whole file first (target under 10 ms); less: G
//   page down     Page Down from five lines before the end, which runs into the end and shows the
//                 last page again (target under 1 ms); less: Space from five lines before the end.
//                 (Page Down on the last page changes nothing on the screen, so it cannot be timed.)
//   search        a word only on the last line, searched from line 1 (target under 30 ms): once with
//                 the index complete (after End and Home), once right after opening; less: /word
//                 after G and g, and right after starting
// Every figure is the median of several rounds (the fastest in brackets), the rounds of the viewer and
// of less taken in turn; the ratio is ours / less.
// Usage: help_viewer [path to tessalum]; TESSALUM_BINARY is used when no path is given.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/e2e/app_session.h"

namespace tessalum::e2e {
namespace {

constexpr int kLines = 16382;
constexpr int kRounds = 21;
constexpr const char* kWord = "zebraword";
using Clock = std::chrono::steady_clock;

// Line k starts with its number, "L00001" and so on, followed by 0-189 letters of a running
// alphabet (so the search word occurs nowhere else); the last line holds the word.
std::string HelpText() {
  std::string text;
  uint32_t seed = 12345;
  char name[16];
  for (int line = 1; line <= kLines; ++line) {
    std::snprintf(name, sizeof name, "L%05d ", line);
    text += name;
    if (line == kLines) {
      text += std::string("the last line holds ") + kWord;
    } else {
      seed = seed * 1103515245u + 12345u;
      const std::size_t length = (seed >> 16) % 190;
      for (std::size_t i = 0; i < length; ++i) text += static_cast<char>('a' + (line + i) % 26);
    }
    text += "\r\n";
  }
  return text;
}

std::string Label(int line) {
  char name[16];
  std::snprintf(name, sizeof name, "L%05d", line);
  return name;
}

bool RowStartsAt(PtyTerminal& t, int row, int column, const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i)
    if (t.CellText(row, column + static_cast<int>(i)) != std::string(1, text[i])) return false;
  return true;
}

bool AnyRowHolds(PtyTerminal& t, const std::string& text, int lastRow) {
  for (int row = 1; row <= lastRow; ++row)
    if (t.ScreenText(row).find(text) != std::string::npos) return true;
  return false;
}

struct Step {
  std::vector<double> ms;
  bool failed = false;
};

// Sends the bytes and waits for the screen to show their result; records the time it took.
void Time(PtyTerminal& t, const std::string& bytes, const std::function<bool()>& shown, Step& step) {
  const auto start = Clock::now();
  t.Send(bytes);
  if (!t.WaitFor(shown, std::chrono::seconds(10))) {
    step.failed = true;
    return;
  }
  step.ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
}

bool Wait(PtyTerminal& t, const std::string& bytes, const std::function<bool()>& shown) {
  t.Send(bytes);
  return t.WaitFor(shown, std::chrono::seconds(10));
}

struct Figures {
  Step firstScreen, end, pageDown, search, freshSearch;
};

// One round of the viewer's steps; its text rows are 5-19 from column 7.
void ViewerRound(PtyTerminal& t, Figures& f) {
  const auto top = [&](int line) { return [&t, line] { return RowStartsAt(t, 5, 7, Label(line)); }; };
  const auto bottom = [&](int line) { return [&t, line] { return RowStartsAt(t, 19, 7, Label(line)); }; };
  const auto closed = [&] { return t.ScreenText(4).find("[F3=Search]") == std::string::npos; };
  const auto prompt = [&] { return AnyRowHolds(t, "Enter Search Text:", 25); };
  const auto typed = [&] { return RowStartsAt(t, 8, 32, kWord); };
  Time(t, "\x1BOP", top(1), f.firstScreen);
  Time(t, "\x1B[F", bottom(kLines), f.end);
  for (int up = 1; up <= 5; ++up) Wait(t, "\x1B[A", bottom(kLines - up));
  Time(t, "\x1B[6~", bottom(kLines), f.pageDown);
  Wait(t, "\x1B[H", top(1));
  Wait(t, "\x1BOR", prompt);
  Wait(t, kWord, typed);
  Time(t, "\r", bottom(kLines), f.search);
  Wait(t, "\x1B", closed);

  // Searching right after opening: the search measures the lines as it goes.
  Wait(t, "\x1BOP", top(1));
  Wait(t, "\x1BOR", prompt);
  Wait(t, kWord, typed);
  Time(t, "\r", bottom(kLines), f.freshSearch);
  Wait(t, "\x1B", closed);
}

PtyOptions LessOptions() {
  PtyOptions options;
  // less as it starts without a user's settings: no preprocessor, no history file.
  options.environment = {"LESS=", "LESSOPEN=", "LESSCLOSE=", "LESSHISTFILE=-", "LESSKEY=/dev/null"};
  return options;
}

// One round of less's steps; it shows rows 1-24 and its prompt on row 25.
void LessRound(const std::string& file, Figures& f) {
  {
    const auto start = Clock::now();
    PtyTerminal t("/usr/bin/less", {"-S", file}, LessOptions());
    if (!t.WaitFor([&] { return RowStartsAt(t, 1, 1, Label(1)); }, std::chrono::seconds(10))) {
      f.firstScreen.failed = true;
      return;
    }
    f.firstScreen.ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    Time(
        t, "G", [&] { return RowStartsAt(t, 24, 1, Label(kLines)); }, f.end);
    for (int up = 1; up <= 5; ++up) Wait(t, "k", [&] { return RowStartsAt(t, 24, 1, Label(kLines - up)); });
    Time(
        t, " ", [&] { return RowStartsAt(t, 24, 1, Label(kLines)); }, f.pageDown);
    Wait(t, "g", [&] { return RowStartsAt(t, 1, 1, Label(1)); });
    Wait(t, std::string("/") + kWord, [&] { return t.ScreenText(25).find(kWord) != std::string::npos; });
    Time(
        t, "\r", [&] { return AnyRowHolds(t, kWord, 24); }, f.search);
    t.Send("q");
    t.WaitExit(std::chrono::seconds(10));
  }
  {
    PtyTerminal t("/usr/bin/less", {"-S", file}, LessOptions());
    t.WaitFor([&] { return RowStartsAt(t, 1, 1, Label(1)); }, std::chrono::seconds(10));
    Wait(t, std::string("/") + kWord, [&] { return t.ScreenText(25).find(kWord) != std::string::npos; });
    Time(
        t, "\r", [&] { return AnyRowHolds(t, kWord, 24); }, f.freshSearch);
    t.Send("q");
    t.WaitExit(std::chrono::seconds(10));
  }
}

// The rounds of the two alternate, so that a change in the machine's load falls on both alike.
void Measure(const std::string& text, const std::string& file, Figures& ours, Figures& less) {
  AppSession app;
  std::ofstream(app.Folder() / "TESSHELP.TXT", std::ios::binary) << text;
  if (!app.StartEditing()) {
    std::fprintf(stderr, "the editor's start screen did not appear\n");
    ours.firstScreen.failed = true;
    return;
  }
  PtyTerminal& t = app.Terminal();
  for (int round = 0; round < kRounds; ++round) {
    ViewerRound(t, ours);
    LessRound(file, less);
  }
  t.Send("\x1Bx");
  t.WaitExit(std::chrono::seconds(10));
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

double Fastest(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

bool Report(const char* name, const Step& ours, const Step& less, double target) {
  const double m = Median(ours.ms), l = Median(less.ms);
  std::printf("  %-40s %7.2f ms (%6.2f)   less %7.2f ms (%6.2f)   ratio %5.2f   target %g ms%s\n", name, m,
              Fastest(ours.ms), l, Fastest(less.ms), l > 0 ? m / l : 0.0, target,
              ours.failed || less.failed ? "   [some rounds failed]" : "");
  return !ours.failed && !less.failed;
}

}  // namespace
}  // namespace tessalum::e2e

int main(int argc, char** argv) {
  using namespace tessalum::e2e;
  if (argc > 1) setenv("TESSALUM_BINARY", argv[1], 1);
  const std::string text = HelpText();
  const std::filesystem::path file = std::filesystem::temp_directory_path() / ("help-bench-" + std::to_string(getpid()) + ".txt");
  std::ofstream(file, std::ios::binary) << text;

  Figures ours, less;
  Measure(text, file.string(), ours, less);
  std::filesystem::remove(file);

  std::printf("help file: %d lines, %.2f MB; %d rounds, median (fastest)\n", kLines, text.size() / 1e6, kRounds);
  bool ok = true;
  ok = Report("first screen (F1 / less starting)", ours.firstScreen, less.firstScreen, 5) && ok;
  ok = Report("End (less: G)", ours.end, less.end, 10) && ok;
  ok = Report("Page Down into the end (less: Space)", ours.pageDown, less.pageDown, 1) && ok;
  ok = Report("search, last line, index complete", ours.search, less.search, 30) && ok;
  ok = Report("search, last line, right after opening", ours.freshSearch, less.freshSearch, 30) && ok;
  return ok ? 0 : 1;
}
