// Unsaved work in a terminal: a drawing kept under A and never saved to a file makes [Quit] ask;
// N keeps the editor running with the drawing on the grid. A hang-up then leaves the font in
// SAVED001.LCF of the working folder, says so on the terminal's normal screen, and the editor
// started again on that file shows A stored and recalls the drawing.
#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/app_session.h"
#include "tests/e2e/font_session.h"
#include "tests/e2e/short_named_folder.h"

namespace tessalum::e2e {
namespace {

using namespace font_session;

TEST(AppUnsavedWork, QuitAnsweredNoStaysAndAHangUpLeavesARecoveryFileThatLoads) {
  ShortNamedFolder folder;
  PtyOptions inFolder;
  inFolder.workingDirectory = folder.Path().string();
  const std::vector<Stroke> strokes = {{8, 45, 205, {{6, 7}, {6, 8}, {6, 9}}}, {8, 43, 186, {{7, 7}, {8, 7}}}};
  const GridImage drawing = DrawingOf(strokes);
  {
    AppSession app(inFolder);
    PtyTerminal& t = app.Terminal();
    ASSERT_TRUE(app.StartEditing());
    ASSERT_TRUE(Draw(app, strokes));
    ASSERT_TRUE(SaveUnder(app, 'A'));

    app.Click(21, 70);  // [Quit]
    ASSERT_TRUE(t.WaitForText("Quit and Discard <Y or N> ?")) << t.ScreenText(20);
    EXPECT_NE(t.ScreenText(19).find("Font Changed..NOT Saved"), std::string::npos);
    t.Send("n");
    ASSERT_TRUE(t.WaitForText("Aborting This Procedure"));
    ASSERT_TRUE(t.WaitFor([&] { return FileNameLabelBack(t); }));
    t.Settle();
    EXPECT_FALSE(t.Exited()) << "the editor stays";
    EXPECT_TRUE(t.AltScreen());
    EXPECT_TRUE(GridShows(t, drawing));

    t.Signal(SIGHUP);
    EXPECT_EQ(t.WaitExit(10s), 128 + SIGHUP);
    const std::filesystem::path saved = folder.Path() / "SAVED001.LCF";
    EXPECT_TRUE(FileHolds(saved, FontFileOf({{'A', drawing}})));
    bool said = false;
    for (int row = 1; row <= 25 && !said; ++row)
      said = t.ScreenText(row).find("the changed font was saved as " + saved.string()) != std::string::npos;
    EXPECT_TRUE(said) << "the normal screen says where the font went";
  }
  AppSession again(inFolder, AppLaunch::kDirect, {}, {"SAVED001.LCF"});
  PtyTerminal& t = again.Terminal();
  ASSERT_TRUE(again.StartEditing());
  again.PointerAside();
  ASSERT_TRUE(t.WaitFor([&] { return PanelFileName(t) == "SAVED001.LCF"; })) << t.ScreenText(19);
  ASSERT_TRUE(t.WaitFor([&] { return Foreground(t, kStripRow, kStripLeft) == kYellow; })) << "A is stored";
  EXPECT_TRUE(Recall(again, 'A', drawing));
  again.Click(21, 71);  // [Quit]: loaded and unchanged, nothing to ask
  EXPECT_EQ(t.WaitExit(10s), 0);
}

}  // namespace
}  // namespace tessalum::e2e
