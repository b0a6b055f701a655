// Test-only program on the real terminal that shows what it receives and does what a key asks, for
// tests of the backend's input, cursor, pointer, bell and ways out. Row 1 says "probe ready"; row 2
// shows the last key as "key CC SS" (character and scan code in hex), row 3 the mouse as
// "mouse X Y B" (driver units, buttons) whenever it changes. Keys:
//   u / b / h  cursor underline at row 10, column 20 / block there / hidden
//   m / n      mouse pointer shown (after a driver reset) / hidden
//   g          bell            w  changes the cell at row 12, column 40 (one cell per key)
//   s          sleeps 200 ms, then row 4 says "slept"
//   c          raises SIGSEGV  f  faults on a write to a read-only page   a  abort()
//   x          exit(3)         t  throws out of the program                 q  ends with code 0
//   o          overflows the stack
//   l          loops for ever without polling or reading the clock
#include <sys/mman.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/pc/pc.h"
#include "platform/terminal/run_on_terminal.h"

namespace {

void Print(tessalum::Pc& pc, int row, int column, const std::string& text, uint8_t attribute = 0x07) {
  uint32_t address = pc.memory.ScreenStart() + static_cast<uint32_t>((row - 1) * 160 + (column - 1) * 2);
  for (char c : text) {
    pc.memory.Poke(address++, static_cast<uint8_t>(c));
    pc.memory.Poke(address++, attribute);
  }
}

std::string Hex(unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02X", value & 0xFF);
  return text;
}

[[noreturn]] void FaultOnReadOnlyPage() {
  void* page = mmap(nullptr, 4096, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  *static_cast<volatile char*>(page) = 1;
  std::abort();
}

// Recurses until the stack is gone; the sum after the call keeps each frame alive.
int OverflowTheStack(int depth) {
  volatile char frame[4096];
  frame[depth % sizeof frame] = static_cast<char>(depth);
  if (depth < 0) return frame[0];
  return OverflowTheStack(depth + 1) + frame[depth % sizeof frame];
}

int Probe(tessalum::Pc& pc) {
  Print(pc, 1, 1, "probe ready", 0x1E);
  pc.video.SetCursorShape(0x20, 0);
  tessalum::MouseReport lastMouse{-1, -1, 0};
  uint8_t counter = 0;
  for (;;) {
    const tessalum::MouseReport mouse = pc.MouseQuery();
    if (mouse.x != lastMouse.x || mouse.y != lastMouse.y || mouse.buttons != lastMouse.buttons) {
      Print(pc, 3, 1, "mouse " + std::to_string(mouse.x) + " " + std::to_string(mouse.y) + " " + std::to_string(mouse.buttons) + "      ");
      lastMouse = mouse;
    }
    const std::optional<tessalum::BiosKey> key = pc.KeyWaiting();
    if (!key) continue;
    pc.keyboard.Take();
    Print(pc, 2, 1, "key " + Hex(key->character) + " " + Hex(key->scan));
    switch (key->character) {
      case 'u':
        pc.video.SetCursorShape(6, 7);
        pc.video.SetCursorPosition(0, 9, 19);
        break;
      case 'b':
        pc.video.SetCursorShape(0, 7);
        pc.video.SetCursorPosition(0, 9, 19);
        break;
      case 'h': pc.video.SetCursorShape(0x20, 0); break;
      case 'm':
        pc.mouse.Reset();
        pc.mouse.Show();
        break;
      case 'n': pc.mouse.Hide(); break;
      case 'g': pc.Bell(); break;
      case 'w': Print(pc, 12, 40, std::string(1, static_cast<char>('A' + counter++ % 26)), 0x1F); break;
      case 's':
        pc.Sleep(200'000'000);
        Print(pc, 4, 1, "slept");
        break;
      case 'c': std::raise(SIGSEGV); break;
      case 'f': FaultOnReadOnlyPage();
      case 'a': std::abort();
      case 'o': OverflowTheStack(0); break;
      case 'x': std::exit(3);
      case 't': throw std::runtime_error("probe failure");
      case 'q': return 0;
      case 'l': {
        pc.Sleep(0);  // the key line shows; from here on nothing is served
        volatile unsigned spins = 0;
        for (;;) spins = spins + 1;
      }
      default: break;
    }
  }
}

}  // namespace

int main() { return tessalum::RunOnTerminal(Probe); }
