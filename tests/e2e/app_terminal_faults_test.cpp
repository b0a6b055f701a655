// Terminal faults while the editor holds the screen with a modal state (a question waiting for its
// answer, and whatever else ModalStates lists): a resize too small and back shows the size message
// meanwhile and then the whole screen as it was, and the state still answers; Ctrl+Z and fg redraw
// everything; termination signals and the terminal going away end the program cleanly. A
// termination signal also ends the program while the terminal has stopped reading its output.
#include <gtest/gtest.h>

#include <tuple>

#include "tests/e2e/app_session.h"
#include "tests/e2e/modal_states.h"
#include "tests/e2e/terminal_look.h"
#include "tests/e2e/ways_out.h"

namespace tessalum::e2e {
namespace {

constexpr const char* kClearScreen = "\x1b[2J";

// Waits until the screen is `expected` again, redrawn from a clear screen sent after `mark`.
testing::AssertionResult RedrawnWhole(PtyTerminal& t, const TerminalLook& expected, size_t mark) {
  const bool redrawn = t.WaitFor([&] {
    return t.AllOutputBytes().find(kClearScreen, mark) != std::string::npos && TerminalLook::Of(t) == expected;
  });
  if (redrawn) return testing::AssertionSuccess();
  if (t.AllOutputBytes().find(kClearScreen, mark) == std::string::npos)
    return testing::AssertionFailure() << "the screen was not cleared and drawn again";
  return testing::AssertionFailure() << "not the screen as it was: " << TerminalLook::Of(t).Difference(expected);
}

bool OnlyTheSizeMessage(const PtyTerminal& t) {
  if (t.ScreenText(1).rfind("Tessalum needs 80 x 25", 0) != 0) return false;
  for (int row = 2; row <= t.Rows(); ++row)
    if (t.ScreenText(row).find_first_not_of(' ') != std::string::npos) return false;
  return true;
}

class AppModalFaults : public testing::TestWithParam<ModalState> {
 protected:
  void Open(AppSession& app) {
    ASSERT_TRUE(app.StartEditing());
    ASSERT_TRUE(GetParam().open(app));
    ASSERT_TRUE(GetParam().shown(app));
  }
};

TEST_P(AppModalFaults, ResizeTooSmallAndBackShowsTheWholeScreenAgainAndItStillAnswers) {
  AppSession app;
  PtyTerminal& t = app.Terminal();
  ASSERT_NO_FATAL_FAILURE(Open(app));
  const TerminalLook before = TerminalLook::Of(t);

  t.Resize(10, 40);
  ASSERT_TRUE(t.WaitFor([&] { return OnlyTheSizeMessage(t); }));
  t.Settle();
  EXPECT_TRUE(OnlyTheSizeMessage(t)) << "nothing of the screen drawn into the small terminal";
  EXPECT_FALSE(t.Exited());

  size_t mark = t.AllOutputBytes().size();
  t.Resize(25, 80);
  EXPECT_TRUE(RedrawnWhole(t, before, mark));

  // A burst of resizes, the last of them back to the full size.
  mark = t.AllOutputBytes().size();
  t.Resize(10, 40);
  t.Resize(25, 80);
  t.Resize(12, 60);
  t.Resize(25, 80);
  EXPECT_TRUE(RedrawnWhole(t, before, mark));

  EXPECT_TRUE(GetParam().answer(app));
  QuitDiscardingChanges(app);
  EXPECT_EQ(t.WaitExit(10s), 0);
}

TEST_P(AppModalFaults, CtrlZAndFgRedrawEverythingAndItStillAnswers) {
  AppSession app({}, AppLaunch::kFromShell);
  PtyTerminal& t = app.Terminal();
  ASSERT_NO_FATAL_FAILURE(Open(app));
  const TerminalLook before = TerminalLook::Of(t);

  t.Send("\x1a");
  ASSERT_TRUE(t.WaitFor([&] { return !t.AltScreen(); }));
  ASSERT_TRUE(t.WaitForText("Stopped"));
  EXPECT_EQ(t.MouseMode(), 0);
  EXPECT_FALSE(t.AnyMouseTracking());
  EXPECT_FALSE(t.KeypadApplication());

  const size_t mark = t.AllOutputBytes().size();
  t.Send("fg\r");
  EXPECT_TRUE(RedrawnWhole(t, before, mark));
  EXPECT_TRUE(t.AltScreen());
  EXPECT_NE(t.MouseMode(), 0);

  EXPECT_TRUE(GetParam().answer(app));
  QuitDiscardingChanges(app);
  ASSERT_TRUE(t.WaitFor([&] { return !t.AltScreen(); }));
  t.Send("exit\r");
  EXPECT_EQ(t.WaitExit(), 0);
}

INSTANTIATE_TEST_SUITE_P(Modal, AppModalFaults, testing::ValuesIn(ModalStates()),
                         [](const testing::TestParamInfo<ModalState>& info) { return info.param.name; });

std::vector<WayOut> WaysOutWhileModal() {
  std::vector<WayOut> ways;
  for (const WayOut& way : WaysOut())
    if (way.whileModal) ways.push_back(way);
  return ways;
}

class AppModalWaysOut : public testing::TestWithParam<std::tuple<ModalState, WayOut>> {};

TEST_P(AppModalWaysOut, EndsCleanlyWhileItIsUp) {
  const auto& [modal, way] = GetParam();
  AppSession app(OptionsFor(way));
  ASSERT_TRUE(app.StartEditing());
  ASSERT_TRUE(modal.open(app));
  ASSERT_TRUE(modal.shown(app));
  ExpectWayOutEndsCleanly(app, way);
}

INSTANTIATE_TEST_SUITE_P(Modal, AppModalWaysOut,
                         testing::Combine(testing::ValuesIn(ModalStates()), testing::ValuesIn(WaysOutWhileModal())),
                         [](const testing::TestParamInfo<std::tuple<ModalState, WayOut>>& info) {
                           return std::get<0>(info.param).name + "_" + std::get<1>(info.param).name;
                         });

TEST(AppTerminalFaults, TerminationSignalEndsTheProgramWhileTheTerminalReadsNothing) {
  AppSession app;
  PtyTerminal& t = app.Terminal();
  ASSERT_TRUE(app.StartEditing());
  const pid_t pid = t.Pid();
  t.StopReading();
  // Every resize redraws the whole screen, so the output soon fills what the terminal holds.
  bool blocked = false;
  for (int i = 0; i < 400 && !blocked; ++i) {
    t.Resize(25, i % 2 == 0 ? 81 : 80);
    blocked = t.WaitFor([&] { return BlockedInWrite(pid); }, 50ms);
  }
  ASSERT_TRUE(blocked) << "the program never had to wait for the terminal";
  t.Signal(SIGTERM);
  EXPECT_EQ(t.WaitExit(10s), 128 + SIGTERM);
  // The restore bytes may not fit any more; the line settings always can.
  const std::optional<termios> settings = t.LineSettings();
  ASSERT_TRUE(settings.has_value());
  EXPECT_TRUE(settings->c_lflag & ECHO);
  EXPECT_TRUE(settings->c_lflag & ICANON);
  t.ResumeReading();
  ExpectNothingLeft(pid);
}

}  // namespace
}  // namespace tessalum::e2e
