// `tessalum FONT.LCF` in a terminal: the editor starts as usual and then shows the font loaded,
// the path given relative to the folder it was started in: the panel's path is the font's folder,
// its file name the font's, the strip lights the stored letters and a letter recalled from the
// font shows its drawing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "tests/e2e/app_session.h"
#include "tests/e2e/font_session.h"
#include "tests/e2e/short_named_folder.h"

namespace tessalum::e2e {
namespace {

using namespace font_session;

GridImage TwoCells(uint8_t code, uint8_t attribute, int row) {
  GridImage image{};
  image[GridIndex(row, 7)] = {code, attribute};
  image[GridIndex(row + 1, 8)] = {code, 0x07};
  return image;
}

TEST(AppStartupFont, FontNamedOnTheCommandLineIsLoadedFromItsFolder) {
  ShortNamedFolder folder;
  const std::map<char, GridImage> drawings = {
      {'A', TwoCells(0xC9, 0x1E, 6)}, {'C', TwoCells(0xCD, 0x4F, 9)}, {'b', TwoCells(0xBA, 0x3E, 12)}};
  std::ofstream(folder.Folder("FONTS") / "DOUBLE.LCF", std::ios::binary) << FontFileOf(drawings);
  PtyOptions inFolder;
  inFolder.workingDirectory = folder.Path().string();
  AppSession app(inFolder, AppLaunch::kDirect, {}, {"FONTS/DOUBLE.LCF"});
  ASSERT_TRUE(app.StartEditing());
  PtyTerminal& t = app.Terminal();
  app.PointerAside();

  ASSERT_TRUE(t.WaitFor([&] { return PanelFileName(t) == "DOUBLE.LCF"; })) << t.ScreenText(19);
  EXPECT_EQ(PanelPath(t), "C:\\TMP\\" + folder.Name() + "\\FONTS");
  ASSERT_TRUE(t.WaitFor([&] { return Foreground(t, kStripRow, kStripLeft) == kYellow; })) << "A is lit";
  EXPECT_EQ(StripText(t), kStripPages[0]);
  for (int i = 0; i < 26; ++i) {
    const bool stored = i == 0 || i == 2;  // A and C
    EXPECT_EQ(Foreground(t, kStripRow, kStripLeft + i), stored ? kYellow : kBlack) << kStripPages[0][i];
    EXPECT_EQ(Background(t, kStripRow, kStripLeft + i), kCyan) << kStripPages[0][i];
  }
  EXPECT_TRUE(Recall(app, 'b', drawings.at('b')));
  EXPECT_TRUE(Recall(app, 'C', drawings.at('C')));

  app.Click(21, 71);  // [Quit]
  EXPECT_EQ(t.WaitExit(10s), 0);
}

}  // namespace
}  // namespace tessalum::e2e
