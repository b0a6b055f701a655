// The ways the editor can end in a terminal, and what every one of them must leave behind: the
// terminal's line settings as they were (echo, canonical input, the signal keys), the normal screen,
// no mouse reporting and no keypad mode, the cursor shown; the process gone and nothing left in its
// session. When the terminal itself went away there is nothing to read back, only the processes.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/e2e/app_session.h"
#include "tests/e2e/support/session_processes.h"

namespace tessalum::e2e {

struct WayOut {
  std::string name;
  std::function<void(AppSession&)> take;
  int status;                            // the exit code, or 128 + the signal that ends the program
  bool terminalRemains = true;           // false: the terminal went away, nothing to read back
  bool whileModal = false;               // also a way out while a modal state holds the screen
  bool refused = false;                  // taken from the abort screen of a terminal without a mouse
  std::vector<int> blockedSignals = {};  // blocked in the program from its start
};

inline std::vector<WayOut> WaysOut() {
  const auto signal = [](int number) { return [number](AppSession& app) { app.Terminal().Signal(number); }; };
  const auto hangUp = [](AppSession& app) { app.Terminal().HangUp(); };
  return {
      {.name = "QuitButton", .take = [](AppSession& app) { app.Click(21, 70); }, .status = 0},
      {.name = "AltX", .take = [](AppSession& app) { app.Terminal().Send("\033x"); }, .status = 0},
      {.name = "AbortScreen", .take = [](AppSession& app) { app.Terminal().Send(" "); }, .status = 1, .refused = true},
      {.name = "Sigterm", .take = signal(SIGTERM), .status = 128 + SIGTERM, .whileModal = true},
      {.name = "Sighup", .take = signal(SIGHUP), .status = 128 + SIGHUP, .whileModal = true},
      {.name = "TerminalGone", .take = hangUp, .status = 128 + SIGHUP, .terminalRemains = false, .whileModal = true},
      // The hang-up signal never arrives: only the failing reads and writes tell.
      {.name = "TerminalGoneUnsignalled", .take = hangUp, .status = 128 + SIGHUP, .terminalRemains = false, .whileModal = true, .blockedSignals = {SIGHUP}},
  };
}

inline PtyOptions OptionsFor(const WayOut& way) {
  PtyOptions options;
  if (way.refused) options.term = "ansi";
  options.blockedSignals = way.blockedSignals;
  return options;
}

// The terminal as the program found it: what a pseudo-terminal starts with.
inline void ExpectTerminalHandedBack(const PtyTerminal& t) {
  const std::optional<termios> settings = t.LineSettings();
  ASSERT_TRUE(settings.has_value());
  EXPECT_TRUE(settings->c_lflag & ECHO) << "echo";
  EXPECT_TRUE(settings->c_lflag & ICANON) << "canonical input";
  EXPECT_TRUE(settings->c_lflag & ISIG) << "signal keys";
  EXPECT_TRUE(settings->c_lflag & IEXTEN) << "extended input processing";
  EXPECT_TRUE(settings->c_iflag & ICRNL) << "Return read as newline";
  EXPECT_EQ(settings->c_cc[VINTR], 0x03) << "Ctrl+C interrupts";
  EXPECT_EQ(settings->c_cc[VQUIT], 0x1C) << "Ctrl+Backslash quits";
  EXPECT_FALSE(t.AltScreen());
  EXPECT_EQ(t.MouseMode(), 0);
  EXPECT_FALSE(t.AnyMouseTracking());
  EXPECT_FALSE(t.PrivateMode(1006));
  EXPECT_FALSE(t.KeypadApplication());
  EXPECT_TRUE(t.CursorVisible());
}

inline void ExpectNothingLeft(pid_t pid) {
  EXPECT_FALSE(ProcessExists(pid));
  EXPECT_EQ(SessionMembers(pid), std::vector<pid_t>{}) << "processes left behind";
}

// Takes the way out and checks the end; the program's pid leads its own session in the terminal.
inline void ExpectWayOutEndsCleanly(AppSession& app, const WayOut& way) {
  PtyTerminal& t = app.Terminal();
  const pid_t pid = t.Pid();
  const std::vector<pid_t> running = SessionMembers(pid);
  ASSERT_NE(std::find(running.begin(), running.end(), pid), running.end()) << "the program leads its session";
  way.take(app);
  ASSERT_EQ(t.WaitExit(10s), way.status);
  if (way.terminalRemains) ExpectTerminalHandedBack(t);
  ExpectNothingLeft(pid);
}

inline void PrintTo(const WayOut& way, std::ostream* out) { *out << way.name; }

}  // namespace tessalum::e2e
