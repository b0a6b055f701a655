// The commands of the real binary as a user meets them. In a terminal, render prints the glyphs
// with their cells' colours (the editor's plain grey on black in the terminal's own colours) and
// leaves the terminal's modes alone; into a pipe it prints plain UTF-8; an output that cannot be
// written whole (a full disk) is a failure with a message; a usage error prints nothing on
// standard output and exits 2.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "common/shared_tables.h"
#include "font/lcf_format.h"
#include "tests/e2e/short_named_folder.h"
#include "tests/e2e/support/pty_terminal.h"

namespace tessalum::e2e {
namespace {

// A font of two characters: A, a ╔ in yellow on red over a ╝ in the plain grey; and B, a ▓ in
// grey, one column, on the lower row.
std::string WriteFont(const ShortNamedFolder& folder) {
  FontStore store;
  store.Flag(1) = -1;
  store.Image(1)[2 * 16 + 3] = 0x4EC9;
  store.Image(1)[3 * 16 + 3] = 0x07BC;
  store.Flag(2) = -1;
  store.Image(2)[3 * 16 + 0] = 0x07B2;
  SharedTables tables;
  FillLcfConstants(tables);
  const LcfBytes bytes = EncodeFontFile(tables.lcfHeader, store);
  const std::string path = (folder.Path() / "TWO.LCF").string();
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return path;
}

struct ShellRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the binary with arguments through the shell, its output to outTo (a file of the folder
// unless given), and reads what it wrote.
ShellRun RunBinary(const ShortNamedFolder& folder, const std::string& arguments, const std::string& outTo = "") {
  const std::string outPath = outTo.empty() ? (folder.Path() / "out.txt").string() : outTo;
  const std::string errPath = (folder.Path() / "err.txt").string();
  const std::string command = "'" + TessalumBinary() + "' " + arguments + " >" + outPath + " 2>" + errPath;
  ShellRun run;
  const int status = std::system(command.c_str());
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  auto read = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  if (outTo.empty()) run.out = read(outPath);
  run.err = read(errPath);
  return run;
}

TEST(CommandLineTools, RenderInATerminalShowsTheCellsColours) {
  ShortNamedFolder folder;
  const std::string font = WriteFont(folder);
  PtyTerminal t(TessalumBinary(), {"render", font, "AB"});
  ASSERT_EQ(t.WaitExit(), 0);
  t.Settle(50ms);
  EXPECT_EQ(t.ScreenText(1), "╔" + std::string(79, ' '));
  EXPECT_EQ(t.ScreenText(2), "╝ ▓" + std::string(77, ' '));
  const CellColour yellow = t.CellForeground(1, 1), red = t.CellBackground(1, 1);
  EXPECT_FALSE(yellow.isDefault);
  EXPECT_FALSE(red.isDefault);
  EXPECT_GT(red.red, 2 * red.green) << "red background";
  EXPECT_GT(yellow.red, 2 * yellow.blue) << "yellow foreground";
  EXPECT_GT(yellow.green, 2 * yellow.blue) << "yellow foreground";
  for (int column : {1, 3}) {
    EXPECT_TRUE(t.CellForeground(2, column).isDefault) << column;
    EXPECT_TRUE(t.CellBackground(2, column).isDefault) << column;
  }
  EXPECT_FALSE(t.AltScreen());
}

TEST(CommandLineTools, PipesGetPlainTextAndFailuresSayWhy) {
  ShortNamedFolder folder;
  const std::string font = WriteFont(folder);
  const ShellRun plain = RunBinary(folder, "render '" + font + "' AB");
  EXPECT_EQ(plain.status, 0) << plain.err;
  EXPECT_EQ(plain.out, "╔\n╝ ▓\n");

  const ShellRun full = RunBinary(folder, "render '" + font + "' AB", "/dev/full");
  EXPECT_EQ(full.status, 1);
  EXPECT_EQ(full.err, "tessalum: standard output: write error\n");

  const ShellRun usage = RunBinary(folder, "render --width 0 '" + font + "' AB");
  EXPECT_EQ(usage.status, 2);
  EXPECT_EQ(usage.out, "");
  EXPECT_NE(usage.err.find("--width"), std::string::npos) << usage.err;

  const ShellRun missing = RunBinary(folder, "info '" + folder.Path().string() + "/NONE.LCF'");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.out, "");
  EXPECT_NE(missing.err.find("NONE.LCF: No such file or directory"), std::string::npos) << missing.err;
}

}  // namespace
}  // namespace tessalum::e2e
