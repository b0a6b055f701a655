// Screen output of the real terminal backend into a pseudo-terminal: bytes sent for a frame in which
// one cell changed (targets: at most 32) and for one in which every cell changed (at most 12 a
// cell), and the time to render a full frame (under 1 ms). Measured on a 256-colour and an
// 8-colour terminal type, for screens like the program's (windows, frames, shade background) and
// for a worst case in which every cell has another attribute than its neighbour.
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/terminal/frame_encoder.h"
#include "platform/pc/pc.h"
#include "platform/terminal/screen_frame.h"
#include "platform/terminal/terminal_host.h"
#include "platform/terminal/terminal_profile.h"

namespace tessalum {
namespace {

void PutCell(Pc& pc, int row, int column, uint8_t code, uint8_t attribute) {
  const uint32_t address = pc.memory.ScreenStart() + static_cast<uint32_t>(row * 160 + column * 2);
  pc.memory.Poke(address, code);
  pc.memory.Poke(address + 1, attribute);
}

void PutText(Pc& pc, int row, int column, const std::string& text, uint8_t attribute) {
  for (char c : text) PutCell(pc, row, column++, static_cast<uint8_t>(c), attribute);
}

// A screen like the program's: a shaded background, framed windows in black on cyan with titles,
// a grid of box-drawing glyphs and a panel of labels. `variant` changes every glyph.
void DrawApplicationScreen(Pc& pc, int variant) {
  const uint8_t shade = variant == 0 ? 0xB0 : 0xB1;
  for (int row = 0; row < kFrameRows; ++row)
    for (int column = 0; column < kFrameColumns; ++column) PutCell(pc, row, column, shade, 0x19);
  auto window = [&](int top, int left, int bottom, int right, const std::string& title) {
    for (int row = top; row <= bottom; ++row) {
      for (int column = left; column <= right; ++column) {
        uint8_t code = ' ';
        if (row == top || row == bottom) code = 0xCD;
        if (column == left || column == right) code = 0xBA;
        if (row == top && column == left) code = 0xC9;
        if (row == top && column == right) code = 0xBB;
        if (row == bottom && column == left) code = 0xC8;
        if (row == bottom && column == right) code = 0xBC;
        PutCell(pc, row, column, code, 0x30);
      }
      if (row > top) PutCell(pc, row, right + 1, ' ', 0x07);  // drop shadow
    }
    PutText(pc, top, left + 2, title, 0x3F);
  };
  window(1, 1, 16, 34, variant == 0 ? " EDIT " : " GRID ");
  window(1, 38, 10, 77, variant == 0 ? " ASCII " : " CODES ");
  window(12, 38, 22, 77, variant == 0 ? " FILE " : " FONT ");
  for (int row = 2; row < 16; ++row)
    for (int column = 2; column < 34; column += 2)
      PutCell(pc, row, column, static_cast<uint8_t>(0xB3 + (row * 7 + column + variant) % 40), 0x30);
  for (int row = 2; row < 10; ++row)
    for (int column = 40; column < 77; ++column)
      PutCell(pc, row, column, static_cast<uint8_t>(0xB0 + (row * 29 + column + variant) % 48), 0x30);
  PutText(pc, 14, 40, variant == 0 ? "Path: C:\\FONTS\\" : "Path: D:\\WORK\\ ", 0x3E);
  PutText(pc, 16, 40, variant == 0 ? "File: BANNER.LCF" : "File: TITLES.LCF", 0x3E);
  PutText(pc, 24, 0, variant == 0 ? " F1 Help   Alt+X Quit " : " F1 Hilfe Alt+X Ende  ", 0x70);
}

// Every cell another attribute than its left neighbour, every glyph another code.
void DrawWorstCase(Pc& pc, int variant) {
  for (int row = 0; row < kFrameRows; ++row)
    for (int column = 0; column < kFrameColumns; ++column) {
      const int i = row * kFrameColumns + column + variant;
      PutCell(pc, row, column, static_cast<uint8_t>(0xB0 + i % 48), static_cast<uint8_t>((i * 37) & 0x7F));
    }
}

// Reads the pseudo-terminal's other end so that frames never wait for a reader.
class Drain {
 public:
  explicit Drain(int fd) : fd_(fd), thread_([this] { Run(); }) {}
  ~Drain() {
    stop_ = true;
    thread_.join();
  }

 private:
  void Run() {
    char buffer[65536];
    while (!stop_) {
      pollfd p{fd_, POLLIN, 0};
      if (poll(&p, 1, 10) > 0 && read(fd_, buffer, sizeof buffer) <= 0) return;
    }
  }
  int fd_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

struct Result {
  double oneCellPlain = 0, oneCellNewPen = 0, oneCellWithCursor = 0;
  double wholeApplication = 0, wholeWorst = 0;  // bytes per cell
  double renderMicros = 0, renderWorstMicros = 0;
  double encodeWorstMicros = 0;  // the same frames without the write to the terminal
};

Result Measure(const char* term) {
  int master = -1, slave = -1;
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  if (openpty(&master, &slave, nullptr, nullptr, &size) != 0) {
    std::perror("openpty");
    std::exit(1);
  }
  Result result;
  {
    Drain drain(master);
    TerminalHostOptions options;
    options.inputFd = slave;
    options.outputFd = slave;
    options.term = term;
    TerminalHost host(options);
    if (!host.Ready()) {
      std::fprintf(stderr, "%s: %s\n", term, host.Error().c_str());
      std::exit(1);
    }
    host.Start();
    Pc pc(host, host.Adapter(), false);
    pc.video.SetCursorShape(0x20, 0);
    auto bytesFor = [&](const std::function<void()>& change) {
      change();
      const uint64_t before = host.BytesWritten();
      host.Render(pc);
      return static_cast<double>(host.BytesWritten() - before);
    };

    DrawApplicationScreen(pc, 0);
    host.Render(pc);
    // One cell in the attribute the pen already has, one in a new attribute, one with the cursor
    // shown elsewhere (the line editor's case): each on a screen that is otherwise unchanged.
    result.oneCellPlain = bytesFor([&] { PutCell(pc, 23, 5, 0xDB, 0x19); });
    result.oneCellNewPen = bytesFor([&] { PutCell(pc, 20, 60, 0xB2, 0x4F); });
    pc.video.SetCursorShape(6, 7);
    pc.video.SetCursorPosition(0, 16, 46);
    host.Render(pc);
    result.oneCellWithCursor = bytesFor([&] { PutCell(pc, 9, 50, 0x04, 0x1E); });
    pc.video.SetCursorShape(0x20, 0);
    host.Render(pc);

    result.wholeApplication = bytesFor([&] { DrawApplicationScreen(pc, 1); }) / kFrameCells;
    result.wholeWorst = bytesFor([&] { DrawWorstCase(pc, 0); }) / kFrameCells;

    auto timeFull = [&](const std::function<void(int)>& draw) {
      constexpr int kFrames = 2000;
      std::vector<double> micros;
      for (int i = 0; i < kFrames; ++i) {
        draw(i % 2);
        const auto start = std::chrono::steady_clock::now();
        host.Render(pc);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
      }
      std::sort(micros.begin(), micros.end());
      return micros[micros.size() / 2];
    };
    result.renderMicros = timeFull([&](int v) { DrawApplicationScreen(pc, v); });
    result.renderWorstMicros = timeFull([&](int v) { DrawWorstCase(pc, v); });
    host.Stop();

    std::string error;
    const std::optional<TerminalProfile> profile = LoadTerminalProfile(term, slave, error);
    ReleaseTerminfo();
    FrameEncoder encoder(profile->strings, profile->depth);
    std::array<ScreenFrame, 2> frames;
    for (int v = 0; v < 2; ++v) {
      DrawWorstCase(pc, v);
      frames[static_cast<size_t>(v)] = CaptureFrame(pc);
    }
    std::string out;
    std::vector<double> micros;
    for (int i = 0; i < 2000; ++i) {
      out.clear();
      const auto start = std::chrono::steady_clock::now();
      encoder.Encode(frames[static_cast<size_t>(i % 2)], out);
      micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(micros.begin(), micros.end());
    result.encodeWorstMicros = micros[micros.size() / 2];
  }
  close(slave);
  close(master);
  return result;
}

}  // namespace
}  // namespace tessalum

int main() {
  for (const char* term : {"xterm-256color", "xterm"}) {
    const tessalum::Result r = tessalum::Measure(term);
    std::printf("TERM=%s\n", term);
    std::printf("  one cell changed, same pen:          %5.0f bytes (target <= 32)\n", r.oneCellPlain);
    std::printf("  one cell changed, new pen:           %5.0f bytes (target <= 32)\n", r.oneCellNewPen);
    std::printf("  one cell changed, cursor shown:      %5.0f bytes (target <= 32)\n", r.oneCellWithCursor);
    std::printf("  every cell changed, program screen:  %5.2f bytes a cell (target <= 12)\n", r.wholeApplication);
    std::printf("  every cell changed, worst case:      %5.2f bytes a cell (target <= 12)\n", r.wholeWorst);
    std::printf("  full frame render, program screen:   %7.1f us median (target < 1000)\n", r.renderMicros);
    std::printf("  full frame render, worst case:       %7.1f us median (target < 1000)\n", r.renderWorstMicros);
    std::printf("    of which encoding, worst case:     %7.1f us median\n", r.encodeWorstMicros);
  }
  return 0;
}
