// The terminal is handed back as it was found however the program ends: line settings back (echo,
// canonical input), alternate screen left, mouse reporting and keypad mode off, cursor shown in its
// usual shape, pen and palette reset; and Ctrl+Z suspends with the same restore while the return
// from the shell redraws everything.
#include <gtest/gtest.h>

#include <csignal>
#include <optional>

#include "tests/e2e/support/pty_terminal.h"

namespace tessalum::e2e {
namespace {

void ExpectRestored(const PtyTerminal& terminal) {
  EXPECT_FALSE(terminal.AltScreen());
  EXPECT_EQ(terminal.MouseMode(), 0);
  EXPECT_FALSE(terminal.AnyMouseTracking());
  EXPECT_FALSE(terminal.PrivateMode(1006));
  EXPECT_FALSE(terminal.KeypadApplication());
  EXPECT_TRUE(terminal.CursorVisible());
  EXPECT_EQ(terminal.Cursor(), CursorShape::kBlock);
  // The pen is reset after the last frame.
  const std::string& bytes = terminal.AllOutputBytes();
  const size_t mouseOff = bytes.rfind("\x1b[?1003l");
  ASSERT_NE(mouseOff, std::string::npos);
  EXPECT_NE(bytes.find("\x1b(B\x1b[m", mouseOff), std::string::npos);
  EXPECT_NE(bytes.find("\x1b]104\x07", mouseOff), std::string::npos) << "the terminal's own colours back";
}

struct WayOut {
  const char* name;
  const char* key;            // sent to the probe, or nullptr
  int signal;                 // sent to the probe when no key
  std::optional<int> status;  // nothing: any failure status (sanitizers report faults their way)
};

const WayOut kWaysOut[] = {
    {"normal end", "q", 0, 0},
    {"exit()", "x", 0, 3},
    {"exception", "t", 0, 128 + SIGABRT},
    {"abort()", "a", 0, 128 + SIGABRT},
    {"raised SIGSEGV", "c", 0, std::nullopt},
    {"memory fault", "f", 0, std::nullopt},
    {"stack overflow", "o", 0, std::nullopt},
    {"SIGTERM", nullptr, SIGTERM, 128 + SIGTERM},
    {"SIGHUP", nullptr, SIGHUP, 128 + SIGHUP},
    {"SIGINT", nullptr, SIGINT, 128 + SIGINT},
    {"SIGQUIT", nullptr, SIGQUIT, 128 + SIGQUIT},
};

TEST(TerminalRestore, EveryWayOutRestoresTheTerminal) {
  for (const WayOut& way : kWaysOut) {
    SCOPED_TRACE(way.name);
    PtyTerminal probe(TestTool("terminal_probe"));
    ASSERT_TRUE(probe.WaitForText("probe ready"));
    probe.Send("b");  // a visible block cursor and keypad mode to undo
    ASSERT_TRUE(probe.WaitFor([&] { return probe.CursorVisible(); }));
    ASSERT_TRUE(probe.AltScreen());
    ASSERT_TRUE(probe.AnyMouseTracking());
    ASSERT_TRUE(probe.KeypadApplication());
    if (way.key != nullptr) probe.Send(way.key);
    else
      probe.Signal(way.signal);
    const std::optional<int> status = probe.WaitExit(10s);
    ASSERT_TRUE(status.has_value());
    if (way.status) EXPECT_EQ(*status, *way.status);
    else
      EXPECT_NE(*status, 0);
    ExpectRestored(probe);
    const std::optional<termios> settings = probe.LineSettings();
    ASSERT_TRUE(settings.has_value());
    EXPECT_TRUE(settings->c_lflag & ECHO);
    EXPECT_TRUE(settings->c_lflag & ICANON);
  }
}

TEST(TerminalRestore, SecondTerminationSignalEndsAProgramThatNeverPolls) {
  PtyTerminal probe(TestTool("terminal_probe"));
  ASSERT_TRUE(probe.WaitForText("probe ready"));
  probe.Send("l");
  ASSERT_TRUE(probe.WaitForText("key 6C"));
  probe.Settle(100ms);
  probe.Signal(SIGTERM);
  probe.Settle(200ms);
  EXPECT_FALSE(probe.Exited());
  probe.Signal(SIGTERM);
  EXPECT_EQ(probe.WaitExit(), 128 + SIGTERM);
  ExpectRestored(probe);
}

TEST(TerminalRestore, CtrlZSuspendsAndForegroundRedrawsEverything) {
  PtyOptions options;
  options.environment = {"PS1=shell> ", "HISTFILE=/dev/null"};
  PtyTerminal shell("/bin/bash", {"--norc", "--noprofile", "-i"}, options);
  ASSERT_TRUE(shell.WaitForText("shell> "));
  shell.Send(TestTool("glyph_sample") + "\r");
  auto sampleShown = [&] { return shell.AltScreen() && shell.CellChar(1, 2) == U'\u263A' && shell.CellChar(9, 24) == U'B'; };
  ASSERT_TRUE(shell.WaitFor(sampleShown));
  ASSERT_TRUE(shell.AnyMouseTracking());

  shell.Send("\x1a");
  ASSERT_TRUE(shell.WaitForText("Stopped"));
  ExpectRestored(shell);

  shell.Send("fg\r");
  // The redraw may come in pieces: it is complete with the last glyph and the cursor in place.
  ASSERT_TRUE(shell.WaitFor(
      [&] { return sampleShown() && shell.CellChar(16, 16) == U'\u00A0' && shell.CursorRow() == 21; }));
  EXPECT_TRUE(shell.AnyMouseTracking());
  EXPECT_TRUE(shell.PrivateMode(1006));
  EXPECT_TRUE(shell.KeypadApplication());
  EXPECT_TRUE(shell.CursorVisible());
  EXPECT_EQ(shell.CursorRow(), 21);
  EXPECT_EQ(shell.CellChar(16, 16), U'\u00A0');

  shell.Send("q");
  ASSERT_TRUE(shell.WaitFor([&] { return !shell.AltScreen(); }));
  shell.Send("exit\r");
  EXPECT_EQ(shell.WaitExit(), 0);
}

}  // namespace
}  // namespace tessalum::e2e
