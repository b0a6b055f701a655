// How the editor ends in a terminal: Alt+X and [Quit] exit with code 0 and hand the terminal back
// as it was found; a terminal without colours, or one without mouse reporting, gets the refusal and
// the abort screen, which stays readable after the program has ended.
#include <gtest/gtest.h>

#include "tests/e2e/app_session.h"

namespace tessalum::e2e {
namespace {

void ExpectTerminalRestored(PtyTerminal& t) {
  EXPECT_FALSE(t.AltScreen());
  EXPECT_TRUE(t.CursorVisible());
  EXPECT_FALSE(t.AnyMouseTracking());
  EXPECT_FALSE(t.KeypadApplication());
}

TEST(AppEnding, AltXExitsWithCodeZeroAndRestoresTheTerminal) {
  AppSession app;
  ASSERT_TRUE(app.StartEditing());
  EXPECT_TRUE(app.Terminal().AltScreen());
  app.Terminal().Send("\033x");
  EXPECT_EQ(app.Terminal().WaitExit(10s), 0);
  ExpectTerminalRestored(app.Terminal());
}

TEST(AppEnding, QuitButtonExitsWithCodeZero) {
  AppSession app;
  ASSERT_TRUE(app.StartEditing());
  app.Click(21, 70);
  EXPECT_EQ(app.Terminal().WaitExit(10s), 0);
  ExpectTerminalRestored(app.Terminal());
}

struct RefusalCase {
  const char* name;
  const char* term;
  int notMetRow;
  const char* notMet;
};

class AppRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(AppRefusal, ShowsWhyAndStaysReadableAfterTheEnd) {
  const RefusalCase& c = GetParam();
  PtyOptions options;
  options.term = c.term;
  AppSession app(options);
  PtyTerminal& t = app.Terminal();
  ASSERT_TRUE(t.WaitForText("Press the Space Bar for SYSTEM", 10s));
  t.Settle();
  EXPECT_EQ(t.ScreenText(c.notMetRow).substr(0, std::string(c.notMet).size()), c.notMet);
  EXPECT_EQ(t.ScreenText(c.notMetRow + 1).substr(0, 19), "Aborting program...");
  EXPECT_EQ(t.ScreenText(c.notMetRow + 4).substr(24, 30), "Press the Space Bar for SYSTEM");
  t.Send("\rx");
  t.Settle();
  EXPECT_FALSE(t.Exited()) << "only the Space bar ends the abort screen";
  t.Send(" ");
  EXPECT_EQ(t.WaitExit(10s), 0);
  ExpectTerminalRestored(t);
  bool notMetShown = false, abortShown = false;
  for (int row = 1; row <= t.Rows(); ++row) {
    notMetShown = notMetShown || t.ScreenText(row).find(c.notMet) != std::string::npos;
    abortShown = abortShown || t.ScreenText(row).find("Aborting program...") != std::string::npos;
  }
  EXPECT_TRUE(notMetShown);
  EXPECT_TRUE(abortShown);
}

INSTANTIATE_TEST_SUITE_P(
    Terminals, AppRefusal,
    testing::Values(RefusalCase{"NoColours", "vt100", 17, "Video requirements NOT met."},
                    RefusalCase{"NoMouse", "ansi", 18, "Mouse requirements NOT met."}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

}  // namespace
}  // namespace tessalum::e2e
