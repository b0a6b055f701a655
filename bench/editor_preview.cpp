// The editor's own processing for the preview and the mirror keys, in process over the headless
// machine (no terminal, so only the program's work is timed), with every one of the 78 characters
// stored as a full 14 x 16 drawing:
//   F2 preview        the key read by the main loop to the window drawn with the default text
//                     (the stored characters, as many as the field holds) and closed by Esc
//                     (target under 1 ms)
//   preview of 78     the 78-character text laid out in the font's cut glyphs and written into the
//                     window's drawing area (target under 1 ms)
//   mirror key        one pass of the main loop reading h: the whole grid mirrored as an undo step
//                     (target under 100 us)
// Each figure is the median of many rounds (the fastest in brackets). No peer tool has these
// operations; the budgets are the yardstick, given as ratios.
// Usage: editor_preview
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/support/round_figures.h"
#include "console/keyboard.h"
#include "console/rect_save.h"
#include "formats/glyph_font.h"
#include "preview/preview_layout.h"
#include "shell/key_commands.h"
#include "shell/main_event_loop.h"
#include "tests/support/app_rig.h"

namespace tessalum {
namespace {

using namespace bench;  // Clock, Figure, Since, Summarise
constexpr int kRounds = 2001;

// Every character stored, its cells a mix of box glyphs and shades in several colours; the grid
// drawn the same way.
void FillFont(test::AppRig& app) {
  const uint8_t glyphs[] = {201, 205, 187, 186, 200, 188, 176, 219, 220, 223};
  Program& p = app.program;
  for (int index = 1; index <= kCharacterCount; ++index) {
    p.fontStore.Flag(index) = -1;
    std::span<uint16_t> image = p.fontStore.Image(index);
    for (std::size_t cell = 0; cell < image.size(); ++cell)
      image[cell] = static_cast<uint16_t>(glyphs[(cell + index) % 10] | (0x07 + index % 7) << 8);
  }
  const WindowRect& g = p.tables.zoneTable[zone::kEditGrid];
  RestoreRect(p.console, g.top, g.left, g.bottom, g.right, p.fontStore.Image(1));
}

Figure PreviewKey() {
  test::AppRig app;
  app.Start();
  FillFont(app);
  app.RunLoop();  // ends at once on its Alt+X, leaving the loop's start state
  std::vector<double> times;
  const std::string f2{'\0', static_cast<char>(scan::kF2)};
  for (int i = 0; i < kRounds; ++i) {
    app.rig.host.Key(kEscKey);
    const Clock::time_point start = Clock::now();
    HandleKey(app.program, f2);
    times.push_back(Since(start));
  }
  return Summarise(times);
}

Figure PreviewOf78() {
  test::AppRig app;
  app.Start();
  FillFont(app);
  Console& console = app.program.console;
  std::vector<double> times;
  for (int i = 0; i < kRounds; ++i) {
    const Clock::time_point start = Clock::now();
    const GlyphFont font = CutLcfFont(app.program.fontStore);
    const CellBlock block = LayOutPreview(font, kCharacterSet, 18, 74);
    RestoreRect(console, 5, 3, 22, 76, block.cells);
    times.push_back(Since(start));
  }
  return Summarise(times);
}

Figure MirrorKey() {
  test::AppRig app;
  app.Start();
  FillFont(app);
  app.RunLoop();
  std::vector<double> times;
  for (int i = 0; i < kRounds; ++i) {
    const Clock::time_point start = Clock::now();
    HandleKey(app.program, "h");
    times.push_back(Since(start));
  }
  return Summarise(times);
}

void Report(const char* name, const Figure& f, double budgetMicroseconds) {
  std::printf("%-34s %8.2f us (fastest %.2f us) = %.4f of the %g us budget\n", name, f.median, f.fastest,
              f.median / budgetMicroseconds, budgetMicroseconds);
}

}  // namespace
}  // namespace tessalum

int main() {
  using namespace tessalum;
  Report("F2 to the drawn preview and back", PreviewKey(), 1000);
  Report("preview of a 78-character text", PreviewOf78(), 1000);
  Report("h mirroring the whole grid", MirrorKey(), 100);
  return 0;
}
