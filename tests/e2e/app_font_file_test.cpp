// A font through the disk in a terminal: a drawing stored under a letter, the font saved under a
// typed name and the program quit; started again in the same folder, the font is loaded from the
// list and the letter recalled, and the drawing is back. The file on disk is the exact font.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "common/grid_geometry.h"
#include "tests/e2e/app_session.h"
#include "tests/e2e/short_named_folder.h"

namespace tessalum::e2e {
namespace {

constexpr char32_t kDoubleTopTee = U'\u2566';  // palette row 3, column 44: code 203

std::string CellsFrom(PtyTerminal& t, int row, int column, int count) {
  std::string text;
  for (int c = column; c < column + count; ++c) text += t.CellText(row, c);
  return text;
}

std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The font of one stored character, A, whose grid is blank (a space in black on black) but for
// code 203 in light grey at the grid's row 2, column 2.
std::string ExpectedFont() {
  std::string bytes("TESSALUM\x64\x00\x87\x2B", 12);
  bytes += "\xFF\xFF";
  bytes += std::string(77 * 2, '\0');
  for (int cell = 0; cell < kGridCells; ++cell)
    bytes += cell == kGridColumns + 1 ? std::string("\xCB\x07") : std::string(" \0", 2);
  bytes += std::string(77 * kGridCells * 2, '\0');
  return bytes;
}

TEST(AppFontFile, SavedFontComesBackInANewSession) {
  ShortNamedFolder folder;
  PtyOptions inFolder;
  inFolder.workingDirectory = folder.Path().string();
  const std::filesystem::path font = folder.Path() / "BANNER.LCF";
  AppSession first(inFolder);
  {
    ASSERT_TRUE(first.StartEditing());
    PtyTerminal& t = first.Terminal();
    first.Click(3, 44);  // pick code 203
    first.PointerAside();
    ASSERT_TRUE(t.WaitFor([&] { return first.PcForeground(3, 44) == 14; }));
    first.Click(6, 7);
    ASSERT_TRUE(t.WaitFor([&] { return t.CellChar(6, 7) == kDoubleTopTee; }));

    first.Click(16, 39);  // [ Save ]
    ASSERT_TRUE(t.WaitForText("Choose Character to Save"));
    first.Click(15, 49);  // A
    first.PointerAside();
    ASSERT_TRUE(t.WaitFor([&] { return first.PcForeground(15, 49) == 14; })) << "A is stored";

    first.Click(19, 40);  // "File name : "
    ASSERT_TRUE(t.WaitFor([&] { return first.PcBackground(19, 49) == 7; }));
    t.Send("banner\r");
    ASSERT_TRUE(t.WaitFor([&] { return CellsFrom(t, 19, 49, 11) == "BANNER.LCF "; })) << t.ScreenText(19);

    first.Click(21, 40);  // [Save File]
    ASSERT_TRUE(t.WaitForText("  SAVING "));
    ASSERT_TRUE(t.WaitFor([&] { return CellsFrom(t, 19, 37, 11) == "File name :"; }, 10s));
    first.Click(21, 71);  // [Quit]
    ASSERT_EQ(t.WaitExit(10s), 0);
  }
  EXPECT_EQ(FileBytes(font), ExpectedFont());
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "BANNER.BAK")) << "a new file has no backup";

  AppSession second(inFolder);
  ASSERT_TRUE(second.StartEditing());
  PtyTerminal& t = second.Terminal();
  second.Click(21, 52);  // [Load File]
  ASSERT_TRUE(t.WaitForText(" LCF FILES "));
  EXPECT_EQ(CellsFrom(t, 16, 44, 12), "BANNER.LCF  ");
  t.Send("\r");
  ASSERT_TRUE(t.WaitFor([&] { return CellsFrom(t, 19, 49, 11) == "BANNER.LCF "; }, 10s)) << t.ScreenText(19);
  second.PointerAside();
  ASSERT_TRUE(t.WaitFor([&] { return second.PcForeground(15, 49) == 14; })) << "the loaded A is marked";
  EXPECT_EQ(second.PcForeground(15, 50), 0);
  EXPECT_EQ(t.CellChar(6, 7), U' ') << "the grid starts blank";

  second.Click(16, 48);  // [ Recall ]
  ASSERT_TRUE(t.WaitForText("Choose Character to Recall"));
  second.Click(15, 49);  // A
  ASSERT_TRUE(t.WaitFor([&] { return t.CellChar(6, 7) == kDoubleTopTee; }));
  second.PointerAside();
  EXPECT_EQ(second.PcForeground(6, 7), 7);
  EXPECT_EQ(second.PcBackground(6, 7), 0);
  EXPECT_EQ(t.CellChar(6, 8), U' ');
  EXPECT_EQ(FileBytes(font), ExpectedFont()) << "loading leaves the file as it was";
}

}  // namespace
}  // namespace tessalum::e2e
