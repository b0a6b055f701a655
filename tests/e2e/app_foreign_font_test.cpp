// `tessalum FONTS/double.flf` in a terminal: the FIGlet font opens in the editor as import takes
// it, what import said shown in a notice box until a key; the file name is DOUBLE.LCF in the
// font's folder, [Save File] writes that font file beside the FIGlet font (never over it), and the
// saved file opens again with the same characters. On standard error, once the terminal is back,
// the same lines as import's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/e2e/app_session.h"
#include "tests/e2e/font_session.h"
#include "tests/e2e/short_named_folder.h"

namespace tessalum::e2e {
namespace {

using namespace font_session;

std::string Bytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

TEST(AppForeignFont, AFigletFontOpensSavesAsAFontFileAndLoadsAgain) {
  ShortNamedFolder folder;
  const std::filesystem::path flf = folder.Folder("FONTS") / "double.flf";
  std::filesystem::copy_file(std::string(TESSALUM_SOURCE_DIR) + "/fonts/double.flf", flf);
  const std::string figlet = Bytes(flf);
  PtyOptions inFolder;
  inFolder.workingDirectory = folder.Path().string();
  {
    AppSession app(inFolder, AppLaunch::kDirect, {}, {"FONTS/double.flf"});
    ASSERT_TRUE(app.WaitForTitle());
    PtyTerminal& t = app.Terminal();
    t.Send(" ");
    ASSERT_TRUE(t.WaitForText(" double.flf ", 20s)) << "the notice box of import's lines";
    EXPECT_TRUE(t.WaitForText("render --space", 20s));
    t.Send(" ");
    ASSERT_TRUE(t.WaitFor([&] { return app.StartScreenComplete(); }, 20s)) << "the box gone";
    ASSERT_TRUE(t.WaitFor([&] { return PanelFileName(t) == "DOUBLE.LCF"; }, 20s)) << t.ScreenText(19);
    EXPECT_EQ(Foreground(t, kStripRow, kStripLeft), kYellow) << "A is stored";

    app.Click(21, 40);  // [Save File]
    ASSERT_TRUE(t.WaitForText("  SAVING ", 20s));
    ASSERT_TRUE(t.WaitFor([&] { return CellsFrom(t, 19, 37, 11) == "File name :"; }, 20s));
    app.Click(21, 71);  // [Quit]: saved, so no question
    ASSERT_EQ(t.WaitExit(20s), 0);
    EXPECT_TRUE(t.WaitForText("tessalum: warning: FONTS/double.flf: the font's space", 20s)) << "import's line";
  }
  EXPECT_EQ(Bytes(flf), figlet) << "the FIGlet font itself is untouched";
  ASSERT_EQ(std::filesystem::file_size(folder.Path() / "FONTS" / "DOUBLE.LCF"), 35112u);

  AppSession again(inFolder, AppLaunch::kDirect, {}, {"FONTS/DOUBLE.LCF"});
  ASSERT_TRUE(again.StartEditing());
  PtyTerminal& t = again.Terminal();
  ASSERT_TRUE(t.WaitFor([&] { return PanelFileName(t) == "DOUBLE.LCF"; }, 20s));
  ASSERT_TRUE(t.WaitFor([&] { return Foreground(t, kStripRow, kStripLeft) == kYellow; }, 20s)) << "A loaded";
  again.Click(21, 71);  // [Quit]
  EXPECT_EQ(t.WaitExit(20s), 0);
}

}  // namespace
}  // namespace tessalum::e2e
