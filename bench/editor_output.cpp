// How many bytes the editor sends to the terminal for the two commonest screen changes: one painted
// cell while the left button is dragged over the grid (target: at most 32) and one guide-marker
// move (target: at most 200). The editor runs in a pseudo-terminal, once as a 256-colour xterm and
// once as an 8-colour one; each step waits until the change is on the terminal's screen and the
// output has settled, then the bytes it took are counted. A drag step also moves the mouse pointer,
// which the terminal shows on the cell under it, so it re-sends the cell the pointer left as well.
// Usage: editor_output [path to tessalum]; TESSALUM_BINARY is used when no path is given.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/e2e/app_session.h"

namespace tessalum::e2e {
namespace {

struct Figures {
  double mean = 0;
  std::size_t most = 0;
  std::size_t samples = 0;
  std::string example;  // the bytes of one step, escapes shown as \e
};

struct Measured {
  std::vector<std::size_t> bytes;
  std::string example;
};

Figures Summarise(const Measured& m) {
  Figures f;
  f.samples = m.bytes.size();
  f.example = m.example;
  if (m.bytes.empty()) return f;
  std::size_t total = 0;
  for (std::size_t b : m.bytes) total += b;
  f.mean = static_cast<double>(total) / static_cast<double>(m.bytes.size());
  f.most = *std::max_element(m.bytes.begin(), m.bytes.end());
  return f;
}

std::size_t Sent(AppSession& app) { return app.Terminal().AllOutputBytes().size(); }

std::string Readable(const std::string& bytes) {
  std::string shown;
  for (char c : bytes) shown += c == '\033' ? std::string("\\e") : std::string(1, c);
  return shown;
}

void Record(AppSession& app, std::size_t before, Measured& m) {
  m.bytes.push_back(Sent(app) - before);
  if (m.example.empty()) m.example = Readable(app.Terminal().AllOutputBytes().substr(before));
}

// Paints cell after cell along every third row of the grid with the button held.
Measured PaintedCells(AppSession& app) {
  PtyTerminal& t = app.Terminal();
  Measured m;
  app.MousePress(5, 6);
  t.WaitFor([&] { return t.CellChar(5, 6) == U'\u2554'; });
  t.Settle(100ms);
  for (int row = 5; row <= 18; row += 3) {
    for (int column = 7; column <= 21; ++column) {
      const std::size_t before = Sent(app);
      app.MouseDrag(row, column);
      if (!t.WaitFor([&] { return t.CellChar(row, column) == U'\u2554'; }, 5s)) return m;
      t.Settle(60ms);
      Record(app, before, m);
    }
    // On to the next measured row (the cells on the way are painted too, not counted).
    for (int step = 1; step <= 3 && row + step <= 18; ++step) {
      app.MouseDrag(row + step, step == 3 ? 6 : 21);
      t.WaitFor([&] { return t.CellChar(row + step, step == 3 ? 6 : 21) == U'\u2554'; }, 5s);
    }
    t.Settle(60ms);
  }
  app.MouseRelease(18, 21);
  t.Settle(100ms);
  return m;
}

// Moves marker A down and up again, one key at a time.
Measured MarkerMoves(AppSession& app) {
  PtyTerminal& t = app.Terminal();
  Measured m;
  for (int i = 0; i < 20; ++i) {
    const bool down = i % 2 == 0;
    const int row = down ? 7 : 6;
    const std::size_t before = Sent(app);
    t.Send(down ? "a" : "A");
    if (!t.WaitFor([&] { return t.CellText(row, 25) == "A"; }, 5s)) return m;
    t.Settle(60ms);
    Record(app, before, m);
  }
  return m;
}

bool Run(const char* term) {
  PtyOptions options;
  options.term = term;
  AppSession app(options);
  if (!app.StartEditing()) {
    std::fprintf(stderr, "%s: the start screen did not appear\n", term);
    return false;
  }
  const Figures paint = Summarise(PaintedCells(app));
  const Figures marker = Summarise(MarkerMoves(app));
  std::printf("%s\n", term);
  std::printf(
      "  painted cell during a drag: %.1f bytes on average, %zu at most (%zu cells; target 32)\n",
      paint.mean, paint.most, paint.samples);
  std::printf("    one step: %s\n", paint.example.c_str());
  std::printf("  guide-marker move: %.1f bytes on average, %zu at most (%zu moves; target 200)\n",
              marker.mean, marker.most, marker.samples);
  std::printf("    one move: %s\n", marker.example.c_str());
  app.Terminal().Send("\033x");
  app.Terminal().WaitExit(10s);
  return paint.samples > 0 && marker.samples > 0;
}

}  // namespace
}  // namespace tessalum::e2e

int main(int argc, char** argv) {
  if (argc > 1) setenv("TESSALUM_BINARY", argv[1], 1);
  bool ok = true;
  for (const char* term : {"xterm-256color", "xterm"}) ok = tessalum::e2e::Run(term) && ok;
  return ok ? 0 : 1;
}
