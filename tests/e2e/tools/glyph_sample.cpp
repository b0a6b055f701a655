// Test-only program on the real terminal: writes straight into screen memory every code 0-255
// (rows 1-16, columns 1-16, light grey on black), the 16 x 8 colour attributes (rows 1-8, columns
// 21-36: background by row, foreground by column, letter X), blinking attributes (row 9, columns
// 21-24: 0x87, 0x8F, 0xCE, 0xF0), puts an underline cursor at row 21, column 6, waits for a key and
// ends with exit code 0.
#include "platform/pc/pc.h"
#include "platform/terminal/run_on_terminal.h"

namespace {

void PutCell(tessalum::Pc& pc, int row, int column, uint8_t code, uint8_t attribute) {
  const uint32_t address = pc.memory.ScreenStart() + static_cast<uint32_t>((row - 1) * 160 + (column - 1) * 2);
  pc.memory.Poke(address, code);
  pc.memory.Poke(address + 1, attribute);
}

int DrawSample(tessalum::Pc& pc) {
  for (int code = 0; code < 256; ++code)
    PutCell(pc, code / 16 + 1, code % 16 + 1, static_cast<uint8_t>(code), 0x07);
  for (int background = 0; background < 8; ++background)
    for (int foreground = 0; foreground < 16; ++foreground)
      PutCell(pc, background + 1, 21 + foreground, 'X', static_cast<uint8_t>(background * 16 + foreground));
  const uint8_t blinking[] = {0x87, 0x8F, 0xCE, 0xF0};
  for (int i = 0; i < 4; ++i) PutCell(pc, 9, 21 + i, 'B', blinking[i]);
  pc.video.SetCursorShape(6, 7);
  pc.video.SetCursorPosition(0, 20, 5);
  pc.ReadKey();
  return 0;
}

}  // namespace

int main() { return tessalum::RunOnTerminal(DrawSample); }
