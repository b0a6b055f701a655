// Test tool: measures how fast polls return on the real terminal. First `work` passes that each
// change a screen cell and then check the keyboard (a program busy between polls), shown on row 1 as
//   "WORKED work=<n> <microseconds> us"
// then `idle` passes that only check the keyboard (a program waiting for input): the first of them
// waits until a key comes, and the rest return at once while that key waits to be read. Then the key
// is read and row 1 shows
//   "PACE work=<n> <microseconds> us idle=<n> <microseconds> us"
// and the tool waits for one more key and exits with code 0. Arguments: [work passes] [idle passes].
#include <chrono>
#include <cstdlib>
#include <string>

#include "platform/pc/memory_map.h"
#include "platform/pc/pc.h"
#include "platform/terminal/run_on_terminal.h"

namespace tessalum {
namespace {

int passesOfWork = 20000;
int passesIdle = 50;

long long Microseconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - since)
      .count();
}

void Show(Pc& pc, const std::string& text) {
  for (std::size_t i = 0; i < text.size() && i < 80; ++i) {
    pc.memory.Poke(pc.memory.ScreenStart() + static_cast<uint32_t>(i * 2), static_cast<uint8_t>(text[i]));
    pc.memory.Poke(pc.memory.ScreenStart() + static_cast<uint32_t>(i * 2 + 1), 0x07);
  }
}

int Pace(Pc& pc) {
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < passesOfWork; ++i) {
    pc.memory.Poke(pc.memory.ScreenStart() + 160 * 10, static_cast<uint8_t>('0' + i % 10));
    pc.KeyWaiting();
  }
  const long long work = Microseconds(start);
  const std::string worked = "work=" + std::to_string(passesOfWork) + " " + std::to_string(work) + " us";
  Show(pc, "WORKED " + worked);
  start = std::chrono::steady_clock::now();
  for (int i = 0; i < passesIdle; ++i) pc.KeyWaiting();
  const long long idle = Microseconds(start);
  pc.ReadKey();
  Show(pc, "PACE " + worked + " idle=" + std::to_string(passesIdle) + " " + std::to_string(idle) + " us ");
  pc.ReadKey();
  return 0;
}

}  // namespace
}  // namespace tessalum

int main(int argc, char** argv) {
  if (argc > 1) tessalum::passesOfWork = std::atoi(argv[1]);
  if (argc > 2) tessalum::passesIdle = std::atoi(argv[2]);
  return tessalum::RunOnTerminal(tessalum::Pace);
}
