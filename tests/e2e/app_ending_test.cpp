// How the editor ends in a terminal: every way out ([Quit], Alt+X, the abort screen, termination
// signals, the terminal going away) ends with the right status, hands the terminal back as it was
// found and leaves no process behind; a terminal without colours, or one without mouse reporting,
// gets the refusal and the abort screen, which stays readable after the program has ended, followed
// on standard error by the requirement that failed, the TERM seen and what to try; the status is 1.
#include <gtest/gtest.h>

#include "tests/e2e/app_session.h"
#include "tests/e2e/ways_out.h"

namespace tessalum::e2e {
namespace {

class AppWaysOut : public testing::TestWithParam<WayOut> {};

TEST_P(AppWaysOut, EndsWithTheTerminalHandedBackAndNothingLeft) {
  const WayOut& way = GetParam();
  AppSession app(OptionsFor(way));
  PtyTerminal& t = app.Terminal();
  if (way.refused) {
    ASSERT_TRUE(t.WaitForText("Press the Space Bar for SYSTEM", 10s));
  } else {
    ASSERT_TRUE(app.StartEditing());
    EXPECT_TRUE(t.AltScreen());
    EXPECT_NE(t.MouseMode(), 0);
  }
  // The program's own settings are in force, so the check below sees them undone.
  const std::optional<termios> running = t.LineSettings();
  ASSERT_TRUE(running.has_value());
  EXPECT_FALSE(running->c_lflag & (ECHO | ICANON));
  ExpectWayOutEndsCleanly(app, way);
}

INSTANTIATE_TEST_SUITE_P(Ways, AppWaysOut, testing::ValuesIn(WaysOut()),
                         [](const testing::TestParamInfo<WayOut>& info) { return info.param.name; });

struct RefusalCase {
  const char* name;
  const char* term;
  int notMetRow;
  const char* notMet;
  const char* why;  // the first line on standard error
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
  EXPECT_EQ(t.WaitExit(10s), 1);
  ExpectTerminalHandedBack(t);
  t.Settle();
  int notMetRow = 0, abortRow = 0, whyRow = 0, termRow = 0, tryRow = 0;
  for (int row = 1; row <= t.Rows(); ++row) {
    const std::string text = t.ScreenText(row);
    if (text.find(c.notMet) != std::string::npos) notMetRow = row;
    if (text.find("Aborting program...") != std::string::npos) abortRow = row;
    if (text.starts_with(c.why)) whyRow = row;
    if (text.starts_with("TERM seen: " + std::string(c.term) + " ")) termRow = row;
    if (text.starts_with("Try a terminal ")) tryRow = row;
  }
  EXPECT_NE(notMetRow, 0);
  EXPECT_NE(abortRow, 0);
  EXPECT_GT(whyRow, abortRow) << "the reason follows the screen printed again";
  EXPECT_EQ(termRow, whyRow + 1);
  EXPECT_EQ(tryRow, whyRow + 2);
}

INSTANTIATE_TEST_SUITE_P(
    Terminals, AppRefusal,
    testing::Values(RefusalCase{"NoColours", "vt100", 17, "Video requirements NOT met.",
                                "tessalum: this terminal has no colours, and the editor needs them."},
                    RefusalCase{"Monochrome", "xterm-mono", 17, "Video requirements NOT met.",
                                "tessalum: this terminal has no colours, and the editor needs them."},
                    RefusalCase{"NoMouse", "ansi", 18, "Mouse requirements NOT met.",
                                "tessalum: this terminal reports no mouse, and the editor needs one."}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

}  // namespace
}  // namespace tessalum::e2e
