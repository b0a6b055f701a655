// Test tool: runs on the real terminal and shows every BIOS key and every change the mouse driver
// reports, one numbered line each, so end-to-end tests can read what the program received.
//   row 1:  "KEY ECHO mouse=<-1|0> events=<n>   Ctrl+Q ends it"
//   rows 3-25, newest at the bottom:  "<n> K <character>,<scan>"  a key read with the BIOS read
//                                     "<n> DOWN <buttons> <x>,<y>" buttons went from none to some
//                                     "<n> UP <x>,<y>"             all buttons released
//                                     "<n> BUTTONS <buttons> <x>,<y>" another change of buttons
//                                     "<n> MOVE <buttons> <x>,<y>" the pointer moved, buttons as they are
// It polls like the main loop: a mouse query and a keyboard check per pass, never blocking. Ctrl+Q
// ends it with exit code 0.
#include <cstdio>
#include <deque>
#include <string>

#include "console/console.h"
#include "console/mouse.h"
#include "platform/pc/memory_map.h"
#include "platform/pc/pc.h"
#include "platform/terminal/run_on_terminal.h"

namespace tessalum {
namespace {

constexpr int kFirstLogRow = 3;
constexpr int kRows = 25;

class Log {
 public:
  explicit Log(Pc& pc) : pc_(pc) {}

  void Header(int16_t mouseStatus) {
    Write(1, "KEY ECHO mouse=" + std::to_string(mouseStatus) + " events=" + std::to_string(count_) +
                 "   Ctrl+Q ends it");
  }
  void Add(const std::string& line) {
    lines_.push_back(std::to_string(++count_) + " " + line);
    if (lines_.size() > kRows - kFirstLogRow + 1) lines_.pop_front();
    for (std::size_t i = 0; i < lines_.size(); ++i) Write(kFirstLogRow + static_cast<int>(i), lines_[i]);
  }

 private:
  void Write(int row, const std::string& text) {
    for (int column = 0; column < 80; ++column) {
      const char c = column < static_cast<int>(text.size()) ? text[column] : ' ';
      const uint32_t at = pc_.memory.ScreenStart() + static_cast<uint32_t>((row - 1) * 160 + column * 2);
      pc_.memory.Poke(at, static_cast<uint8_t>(c));
      pc_.memory.Poke(at + 1, 0x07);
    }
  }

  Pc& pc_;
  std::deque<std::string> lines_;
  int count_ = 0;
};

std::string Where(const MouseReport& r) { return std::to_string(r.x) + "," + std::to_string(r.y); }

int EchoInput(Pc& pc) {
  Console console(pc);
  const int16_t mouseStatus = DetectMouse(console) ? -1 : 0;  // the header shows the driver's answer
  ShowMouse(console);
  // The state to compare with is taken before the header shows: the header is what tells a test
  // that the tool is ready for input, and a report that came with the query that took the state
  // would never count as a change.
  MouseReport last = pc.MouseQuery();
  Log log(pc);
  log.Header(mouseStatus);
  for (;;) {
    if (mouseStatus != 0) {
      const MouseReport now = pc.MouseQuery();
      if (now.buttons != last.buttons) {
        if (last.buttons == 0) {
          log.Add("DOWN " + std::to_string(now.buttons) + " " + Where(now));
        } else if (now.buttons == 0) {
          log.Add("UP " + Where(now));
        } else {
          log.Add("BUTTONS " + std::to_string(now.buttons) + " " + Where(now));
        }
        log.Header(mouseStatus);
      } else if (now.x != last.x || now.y != last.y) {
        log.Add("MOVE " + std::to_string(now.buttons) + " " + Where(now));
        log.Header(mouseStatus);
      }
      last = now;
    }
    if (pc.KeyWaiting()) {
      const BiosKey key = pc.ReadKey();
      if (key.character == 17) return 0;  // Ctrl+Q
      log.Add("K " + std::to_string(key.character) + "," + std::to_string(key.scan));
      log.Header(mouseStatus);
    }
  }
}

}  // namespace
}  // namespace tessalum

int main() { return tessalum::RunOnTerminal(tessalum::EchoInput); }
