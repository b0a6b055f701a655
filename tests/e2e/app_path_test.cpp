// The path and file-name entries in a terminal: a click on a label opens its field (black on
// white), the text typed into it is taken with Enter and the panel shows the result.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "tests/e2e/app_session.h"

namespace tessalum::e2e {
namespace {

constexpr int kValueColumn = 49;

// The characters of a row from a column on, one per cell.
std::string CellsFrom(PtyTerminal& t, int row, int column, int count) {
  std::string text;
  for (int c = column; c < column + count; ++c) text += t.CellText(row, c);
  return text;
}

TEST(AppPath, FileNameAndPathAreTypedOverThePanel) {
  AppSession app;
  std::filesystem::create_directories(app.Folder() / "FONTS");
  ASSERT_TRUE(app.StartEditing());
  PtyTerminal& t = app.Terminal();
  std::string startPath = CellsFrom(t, 18, kValueColumn, 26);
  startPath.erase(startPath.find_last_not_of(' ') + 1);
  ASSERT_EQ(startPath.substr(0, 3), "C:\\");

  // Keys are typed once the field is open, as a hand does after a click.
  app.Click(19, 40);  // "File name : "
  ASSERT_TRUE(t.WaitFor([&] { return app.PcBackground(19, kValueColumn) == 7; }));
  t.Send("font\r");
  ASSERT_TRUE(t.WaitFor([&] { return CellsFrom(t, 19, kValueColumn, 9) == "FONT.LCF "; }))
      << t.ScreenText(19);

  app.Click(18, 40);  // "Path      : "
  ASSERT_TRUE(t.WaitFor([&] { return app.PcBackground(18, kValueColumn) == 7; }));
  t.Send("fonts\r");
  // The full path of the folder: drive, directories and FONTS. (The alias DOS gives the session
  // folder may change while other sessions come and go beside it, so only its ends are compared.)
  auto shown = [&] {
    std::string path = CellsFrom(t, 18, kValueColumn, 26);
    return path.erase(path.find_last_not_of(' ') + 1);
  };
  ASSERT_TRUE(t.WaitFor([&] { return shown().ends_with("\\FONTS"); })) << t.ScreenText(18);
  EXPECT_EQ(shown().substr(0, 3), "C:\\");
  EXPECT_EQ(shown().size(), std::min<std::size_t>(startPath.size() + 6, 26));
  app.PointerAside();
  EXPECT_EQ(app.PcForeground(18, kValueColumn), 0);
  EXPECT_EQ(app.PcBackground(18, kValueColumn), 3);
  EXPECT_EQ(CellsFrom(t, 19, kValueColumn, 9), "FONT.LCF ");
}

}  // namespace
}  // namespace tessalum::e2e
