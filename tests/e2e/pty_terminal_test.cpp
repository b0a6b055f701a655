// The end-to-end harness itself, driven by the shell: what a program writes shows up as cells,
// colours (palette changes applied), cursor and modes; input, resizes and signals reach it; its exit
// status comes back.
#include <gtest/gtest.h>

#include <csignal>

#include "tests/e2e/support/pty_terminal.h"

namespace tessalum::e2e {
namespace {

// Runs the script with /bin/sh -c. The doubled backslashes in the tests leave \033 and \342 for
// the shell's printf, which turns these octal escapes into bytes.
PtyTerminal Shell(const std::string& script, PtyOptions options = {}) {
  return PtyTerminal("/bin/sh", {"-c", script}, options);
}

// WaitExit drains the output before it returns, so the screen can be checked after the program has
// gone. Writing starts at row 2, column 3: A and B fill columns 3 and 4, the three UTF-8 bytes of
// U+2591 fill column 5, Z is in 6 and R in 7. Column 8 is never written and keeps the default
// colours.
TEST(PtyTerminal, ShowsTextColoursAndCursorAndReturnsTheExitCode) {
  PtyTerminal terminal = Shell(
      "printf '\\033[2;3H\\033[1;31;44mAB\\033[0m\\033[38;5;130m\\342\\226\\221\\033[5;7mZ"
      "\\033[0;38;2;1;2;3mR\\033[0m\\033[10;20H'; exit 3");
  ASSERT_EQ(terminal.WaitExit(), 3);
  EXPECT_EQ(terminal.CellText(2, 3), "A");
  EXPECT_EQ(terminal.ScreenText(2).substr(0, 4), "  AB");
  EXPECT_TRUE(terminal.CellBold(2, 4));
  EXPECT_EQ(terminal.CellForeground(2, 3).index, 1);
  EXPECT_EQ(terminal.CellBackground(2, 3).index, 4);
  EXPECT_EQ(terminal.CellChar(2, 5), U'\u2591');
  EXPECT_EQ(terminal.CellForeground(2, 5).index, 130);
  EXPECT_FALSE(terminal.CellBold(2, 5));
  EXPECT_TRUE(terminal.CellBlink(2, 6));
  EXPECT_TRUE(terminal.CellReverse(2, 6));
  EXPECT_FALSE(terminal.CellForeground(2, 7).index.has_value());
  EXPECT_EQ(terminal.CellForeground(2, 7).Rgb(), 0x010203u);
  EXPECT_TRUE(terminal.CellForeground(2, 8).isDefault);
  EXPECT_TRUE(terminal.CellBackground(2, 8).isDefault);
  EXPECT_EQ(terminal.CursorRow(), 10);
  EXPECT_EQ(terminal.CursorColumn(), 20);
}

// Each read holds the script still while the test looks at the screen. The first colour has two
// digits per component, the second four, where 5555 scales down to 55. Code 94 selects entry 12.
// The cells keep their palette entry, so the reset recolours text that is already drawn.
TEST(PtyTerminal, AppliesPaletteChangesAndTheirReset) {
  PtyTerminal terminal = Shell(
      "printf '\\033]4;3;rgb:AA/55/00\\033\\\\\\033]4;12;rgb:5555/5555/ffff\\007"
      "\\033[33mA\\033[94mB'; read line; printf '\\033]104\\007done'; read line2");
  ASSERT_TRUE(terminal.WaitForText("AB"));
  EXPECT_EQ(terminal.CellForeground(1, 1).index, 3);
  EXPECT_EQ(terminal.CellForeground(1, 1).Rgb(), 0xAA5500u);
  EXPECT_EQ(terminal.CellForeground(1, 2).Rgb(), 0x5555FFu);
  terminal.Send("\r");
  ASSERT_TRUE(terminal.WaitForText("done"));
  EXPECT_NE(terminal.CellForeground(1, 1).Rgb(), 0xAA5500u);
  EXPECT_NE(terminal.CellForeground(1, 2).Rgb(), 0x5555FFu);
  terminal.Send("\r");
  EXPECT_EQ(terminal.WaitExit(), 0);
}

// Each awaited text is printed after the mode changes, so those are parsed once it shows. The
// second wait is for "got hello" because the terminal's echo may show "hello" earlier. Mode 1006
// is never switched off and must outlast 1003.
TEST(PtyTerminal, TracksAlternateScreenModesAndInput) {
  PtyTerminal terminal = Shell(
      "printf '\\033[?1049h\\033[?1003;1006h\\033[?25l\\033=ready'; read line; "
      "printf '\\033[?1003l\\033[?1049l\\033[?25h\\033>got %s' \"$line\"; read line2");
  ASSERT_TRUE(terminal.WaitForText("ready"));
  EXPECT_TRUE(terminal.AltScreen());
  EXPECT_TRUE(terminal.PrivateMode(1003));
  EXPECT_TRUE(terminal.PrivateMode(1006));
  EXPECT_TRUE(terminal.AnyMouseTracking());
  EXPECT_TRUE(terminal.KeypadApplication());
  EXPECT_FALSE(terminal.CursorVisible());
  terminal.Send("hello\r");
  ASSERT_TRUE(terminal.WaitForText("got hello"));
  EXPECT_FALSE(terminal.AltScreen());
  EXPECT_FALSE(terminal.AnyMouseTracking());
  EXPECT_TRUE(terminal.PrivateMode(1006));
  EXPECT_FALSE(terminal.KeypadApplication());
  EXPECT_TRUE(terminal.CursorVisible());
  terminal.Send("\r");
  EXPECT_EQ(terminal.WaitExit(), 0);
}

// The trap is set before the first size is printed, so seeing "20 60" proves the handler is ready.
// The short sleeps matter because the shell runs a trap only between commands.
TEST(PtyTerminal, StartsAtTheRequestedSizeAndPassesResizes) {
  PtyOptions options;
  options.rows = 20;
  options.columns = 60;
  PtyTerminal terminal = Shell(
      "trap 'stty size; exit 0' WINCH; stty size; while :; do sleep 0.02; done", options);
  ASSERT_TRUE(terminal.WaitForText("20 60"));
  terminal.Resize(30, 100);
  ASSERT_TRUE(terminal.WaitForText("30 100"));
  EXPECT_EQ(terminal.Columns(), 100);
  EXPECT_EQ(terminal.WaitExit(), 0);
}

// With exec, sleep takes over the shell's process and receives the signal itself; Settle leaves
// time for that after "started". SIGTERM is 15, so the status is 143.
TEST(PtyTerminal, ReportsTheSignalThatEndedTheProgram) {
  PtyTerminal terminal = Shell("echo started; exec sleep 30");
  ASSERT_TRUE(terminal.WaitForText("started"));
  terminal.Settle(100ms);
  terminal.Signal(SIGTERM);
  EXPECT_EQ(terminal.WaitExit(), 128 + SIGTERM);
}

// ${LINES:-none} prints "none" only if LINES is unset or empty, which shows that the runner's own
// value was held back.
TEST(PtyTerminal, PassesTheTerminalNameAndEnvironment) {
  PtyOptions options;
  options.term = "xterm";
  options.environment = {"TESSALUM_PROBE=yes"};
  PtyTerminal terminal = Shell("echo \"$TERM $TESSALUM_PROBE ${LINES:-none}\"", options);
  ASSERT_EQ(terminal.WaitExit(), 0);
  EXPECT_NE(terminal.ScreenText(1).find("xterm yes none"), std::string::npos);
  EXPECT_NE(terminal.AllOutputBytes().find("xterm yes none"), std::string::npos);
}

}  // namespace
}  // namespace tessalum::e2e
