// The path and file-name entries in a terminal: a click on a label opens its field (black on
// white), the text typed into it is taken with Enter and the panel shows the result.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/e2e/app_session.h"
#include "tests/e2e/short_named_folder.h"

namespace tessalum::e2e {
namespace {

constexpr int kValueColumn = 49;

// The characters of a row from a column on, one per cell.
std::string CellsFrom(PtyTerminal& t, int row, int column, int count) {
  std::string text;
  for (int c = column; c < column + count; ++c) text += t.CellText(row, c);
  return text;
}

// Started in a folder of /tmp with a short name, so that the path and the folder below it fit the
// panel's 26 cells whatever TMPDIR is.
TEST(AppPath, FileNameAndPathAreTypedOverThePanel) {
  const ShortNamedFolder folder;
  folder.Folder("FONTS");
  PtyOptions options;
  options.workingDirectory = folder.path;
  AppSession app(options);
  ASSERT_TRUE(app.StartEditing());
  PtyTerminal& t = app.Terminal();
  const std::string startPath = "C:\\TMP\\" + folder.Name();
  ASSERT_EQ(CellsFrom(t, 18, kValueColumn, 26), startPath + std::string(26 - startPath.size(), ' '));

  // Keys are typed once the field is open, as a hand does after a click.
  app.Click(19, 40);  // "File name : "
  ASSERT_TRUE(t.WaitFor([&] { return app.PcBackground(19, kValueColumn) == 7; }));
  t.Send("font\r");
  ASSERT_TRUE(t.WaitFor([&] { return CellsFrom(t, 19, kValueColumn, 9) == "FONT.LCF "; }))
      << t.ScreenText(19);

  app.Click(18, 40);  // "Path      : "
  ASSERT_TRUE(t.WaitFor([&] { return app.PcBackground(18, kValueColumn) == 7; }));
  t.Send("fonts\r");
  const std::string fontsPath = startPath + "\\FONTS";
  ASSERT_TRUE(t.WaitFor([&] { return CellsFrom(t, 18, kValueColumn, 26).starts_with(fontsPath + " "); }))
      << t.ScreenText(18);
  app.PointerAside();
  EXPECT_EQ(app.PcForeground(18, kValueColumn), 0);
  EXPECT_EQ(app.PcBackground(18, kValueColumn), 3);
  EXPECT_EQ(CellsFrom(t, 19, kValueColumn, 9), "FONT.LCF ");
}

}  // namespace
}  // namespace tessalum::e2e
