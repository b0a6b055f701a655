// The editor's own processing for two grid operations, in process over the headless machine (no
// terminal, so only the program's work is timed):
//   undo of a stroke   a stroke over all 224 cells of the grid is undone and redone in turn; the
//                      time of one undo or redo (target under 1 ms)
//   interpolated drag  one pass of the main loop in which the held pointer jumps from one corner of
//                      the grid to the other, painting the 14 cells of the line between them and the
//                      one it lands on (target under 1 ms)
// Each figure is the median of many rounds (the fastest in brackets). No peer tool has a drawing
// grid with these operations; the budget of 1 ms is the yardstick, given as a ratio.
// Usage: editor_undo
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/support/round_figures.h"
#include "editor/grid_history.h"
#include "editor/pick_and_paint.h"
#include "shell/main_event_loop.h"
#include "tests/support/app_rig.h"

namespace tessalum {
namespace {

using namespace bench;  // Clock, Figure, Since, Summarise
constexpr int kRounds = 2001;

Figure UndoOfAWholeGridStroke() {
  test::AppRig app;
  app.Start();
  Program& p = app.program;
  const WindowRect& g = p.tables.zoneTable[zone::kEditGrid];
  BeginGridChange(p.console, p.tables, p.markers, p.history);
  for (int16_t row = g.top; row <= g.bottom; ++row)
    for (int16_t column = g.left; column <= g.right; ++column) PaintCell(p.console, p.tables, p.edit, row, column);
  EndGridChange(p.console, p.tables, p.markers, p.history);
  std::vector<double> times;
  for (int i = 0; i < kRounds; ++i) {
    const Clock::time_point start = Clock::now();
    if (i % 2 == 0)
      UndoGridStep(p.console, p.tables, p.markers, p.history);
    else
      RedoGridStep(p.console, p.tables, p.markers, p.history);
    times.push_back(Since(start));
  }
  return Summarise(times);
}

Figure InterpolatedDrag() {
  test::AppRig app;
  app.Start();
  app.RunLoop();  // ends at once on its Alt+X, leaving the loop's start state
  std::vector<double> times;
  LoopState loop;
  for (int i = 0; i < kRounds; ++i) {
    // The held pointer seen at one corner, then at the other: the second pass paints the line.
    const bool down = i % 2 == 0;
    app.rig.host.MouseAtCell(down ? 5 : 18, down ? 6 : 21, 1);
    MainLoopPass(app.program, loop);
    app.rig.host.MouseAtCell(down ? 18 : 5, down ? 21 : 6, 1);
    const Clock::time_point start = Clock::now();
    MainLoopPass(app.program, loop);
    times.push_back(Since(start));
    app.rig.host.MouseAtCell(down ? 18 : 5, down ? 21 : 6, 0);
    MainLoopPass(app.program, loop);
  }
  return Summarise(times);
}

void Report(const char* name, const Figure& f) {
  std::printf("%-34s %8.2f us (fastest %.2f us) = %.4f of the 1 ms budget\n", name, f.median, f.fastest,
              f.median / 1000.0);
}

}  // namespace
}  // namespace tessalum

int main() {
  using namespace tessalum;
  Report("undo or redo of a 224-cell stroke", UndoOfAWholeGridStroke());
  Report("pass painting a 15-cell drag line", InterpolatedDrag());
  return 0;
}
