// Every signal whose default action ends the process, sent to the editor in a terminal with a
// changed font: the process ends by that signal, the terminal's line settings are exactly what a
// new terminal has and every mode the editor turned on is off again, and the font is kept in
// SAVED001.LCF unless the signal's default dumps core (then nothing is written).
#include <gtest/gtest.h>
#include <pty.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/app_session.h"
#include "tests/e2e/font_session.h"
#include "tests/e2e/ways_out.h"

namespace tessalum::e2e {
namespace {

using namespace font_session;

struct SignalCase {
  const char* name;
  int signal;
  bool keepsTheFont;  // ends without a core dump
};

std::vector<SignalCase> SignalCases() {
  return {
      {"Sigint", SIGINT, true},
      {"Sigusr1", SIGUSR1, true},
      {"Sigusr2", SIGUSR2, true},
      {"Sigalrm", SIGALRM, true},
      {"Sigvtalrm", SIGVTALRM, true},
      {"Sigprof", SIGPROF, true},
      {"Sigpipe", SIGPIPE, true},
      {"Sigpoll", SIGPOLL, true},
      {"Sigstkflt", SIGSTKFLT, true},
      {"Sigpwr", SIGPWR, true},
      {"Sigrtmin", SIGRTMIN, true},
      {"Sigrtmax", SIGRTMAX, true},
      {"Sigquit", SIGQUIT, false},
      {"Sigtrap", SIGTRAP, false},
      {"Sigxcpu", SIGXCPU, false},
      {"Sigxfsz", SIGXFSZ, false},
  };
}

// The line settings of a pseudo-terminal nobody has changed.
termios FreshSettings() {
  int controller = -1, device = -1;
  termios settings{};
  if (openpty(&controller, &device, nullptr, nullptr, nullptr) == 0) {
    tcgetattr(device, &settings);
    close(controller);
    close(device);
  }
  return settings;
}

class AppSignals : public testing::TestWithParam<SignalCase> {};

TEST_P(AppSignals, EndWithTheTerminalAsItWasAndTheFontKept) {
  const SignalCase& c = GetParam();
  AppSession app;
  PtyTerminal& t = app.Terminal();
  ASSERT_TRUE(app.StartEditing());
  ASSERT_TRUE(SaveUnder(app, 'A'));
  const pid_t pid = t.Pid();
  t.Signal(c.signal);
  ASSERT_EQ(t.WaitExit(10s), 128 + c.signal);
  ExpectTerminalHandedBack(t);
  const std::optional<termios> after = t.LineSettings();
  ASSERT_TRUE(after.has_value());
  const termios fresh = FreshSettings();
  EXPECT_EQ(after->c_iflag, fresh.c_iflag);
  EXPECT_EQ(after->c_oflag, fresh.c_oflag);
  EXPECT_EQ(after->c_lflag, fresh.c_lflag);
  EXPECT_EQ(after->c_cflag, fresh.c_cflag);
  EXPECT_EQ(std::memcmp(after->c_cc, fresh.c_cc, sizeof fresh.c_cc), 0) << "the control characters";
  ExpectNothingLeft(pid);
  const std::filesystem::path saved = app.Folder() / "SAVED001.LCF";
  if (c.keepsTheFont) {
    EXPECT_TRUE(std::filesystem::exists(saved));
    EXPECT_EQ(std::filesystem::file_size(saved), 35112u);
  } else {
    EXPECT_FALSE(std::filesystem::exists(saved));
  }
  for (const auto& entry : std::filesystem::directory_iterator(app.Folder()))
    EXPECT_NE(entry.path().extension(), ".$$$") << "a scratch file is left";
}

INSTANTIATE_TEST_SUITE_P(Signals, AppSignals, testing::ValuesIn(SignalCases()),
                         [](const testing::TestParamInfo<SignalCase>& info) { return info.param.name; });

}  // namespace
}  // namespace tessalum::e2e
