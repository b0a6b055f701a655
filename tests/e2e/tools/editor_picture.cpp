// Test tool: the picture of the editor's screen in the README, made by the program itself. The
// editor runs on the headless machine with drive C: a scratch folder holding the font given (as
// C:\FONTS\<its name>, loaded as the command line loads a font), the capital A is recalled onto
// the grid, and the screen's 80 x 25 cells at that moment are drawn through the picture path of
// render --png (the VGA's 9-pixel cells). Usage: editor_picture FONT.LCF OUT.png
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "console/keyboard.h"
#include "pictures/png_picture.h"
#include "platform/headless/headless_host.h"
#include "platform/pc/pc.h"
#include "shell/run_program.h"
#include "tests/support/temp_folder.h"

namespace tessalum {
namespace {

constexpr int kColumns = 80;
constexpr int kRows = 25;
constexpr uint64_t kFreeBytes = 1'234'432;  // a figure that reads well, whatever the disk holds

Glyph ScreenCells(const Pc& pc) {
  Glyph screen{kColumns, kRows, {}};
  for (uint32_t cell = 0; cell < kColumns * kRows; ++cell) {
    const uint16_t character = pc.memory.ScreenByte(cell * 2);
    const uint16_t attribute = pc.memory.ScreenByte(cell * 2 + 1);
    screen.cells.push_back(static_cast<uint16_t>(attribute << 8 | character));
  }
  return screen;
}

int DrawEditor(const std::string& font, const std::string& out) {
  const test::TempFolder driveC;
  const std::string loaded = driveC.Host("FONTS/" + std::filesystem::path(font).filename().string());
  std::filesystem::create_directories(driveC.Host("FONTS"));
  std::filesystem::copy_file(font, loaded);

  HeadlessHost host;
  Pc pc(host, AdapterProfile::VgaColour(), true);
  pc.dos.MapDrive('C', driveC.path);
  pc.dos.Faults().SetDiskFullAfter('C', kFreeBytes);
  Glyph screen;
  host.Key(' ').Idle(2);                             // the title screen
  host.Click(16, 49).Idle(2).Click(15, 49).Idle(2);  // [ Recall ], then A
  host.MouseAtCell(24, 3, 0).Idle(2);                // the pointer aside
  host.Call([&screen](Pc& machine) { screen = ScreenCells(machine); });
  host.ExtendedKey(scan::kAltX).Key('y');
  RunProgram(pc, loaded);

  const PngPicture png = PngOfPicture(screen, 9);
  if (!png.problem.empty()) {
    std::cerr << "editor_picture: " << png.problem << '\n';
    return 1;
  }
  std::ofstream(out, std::ios::binary)
      .write(reinterpret_cast<const char*>(png.bytes.data()), static_cast<std::streamsize>(png.bytes.size()));
  return 0;
}

}  // namespace
}  // namespace tessalum

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "Usage: editor_picture FONT.LCF OUT.png\n";
    return 2;
  }
  return tessalum::DrawEditor(argv[1], argv[2]);
}
