// The mouse through the real terminal backend: the driver is there when the terminfo entry names
// mouse reports, tracking of every motion with SGR reports is switched on while the program runs
// and off when it ends, press, drag and release arrive as down, moved, up, a click whose press and
// release come in one read is still seen, and the pointer shows as the cell with its colours
// exchanged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/support/input_echo.h"

namespace tessalum::e2e {
namespace {

TEST(InputMouse, DriverAndTrackingFollowTheTerminfoEntry) {
  struct Case {
    const char* term;
    const char* header;
    bool tracking;
  };
  const Case cases[] = {
      {"xterm-256color", "mouse=-1", true},
      {"rxvt-unicode", "mouse=-1", true},
      {"vt100", "mouse=0", false},
  };
  for (const Case& c : cases) {
    PtyOptions options;
    options.term = c.term;
    InputEcho echo(options);
    ASSERT_TRUE(echo.started) << c.term;
    EXPECT_NE(echo.Header().find(c.header), std::string::npos) << c.term << ": " << echo.Header();
    EXPECT_EQ(echo.term.PrivateMode(1003), c.tracking) << c.term;
    EXPECT_EQ(echo.term.PrivateMode(1006), c.tracking) << c.term;
    echo.term.Send("\x11");
    EXPECT_EQ(echo.term.WaitExit(), 0) << c.term;
    EXPECT_FALSE(echo.term.PrivateMode(1003)) << c.term << ": tracking off at the end";
    EXPECT_FALSE(echo.term.PrivateMode(1006)) << c.term;
  }
}

TEST(InputMouse, PressDragRelease) {
  InputEcho echo;
  ASSERT_TRUE(echo.started);
  EXPECT_EQ(echo.Send("\x1B[<0;10;5M", 1), std::vector<std::string>{"DOWN 1 72,32"});
  EXPECT_EQ(echo.Send("\x1B[<32;11;5M", 1), std::vector<std::string>{"MOVE 1 80,32"});
  EXPECT_EQ(echo.Send("\x1B[<32;12;7M", 1), std::vector<std::string>{"MOVE 1 88,48"});
  EXPECT_EQ(echo.Send("\x1B[<0;12;7m", 1), std::vector<std::string>{"UP 88,48"});
  EXPECT_EQ(echo.Send("\x1B[<35;30;20M", 1), std::vector<std::string>{"MOVE 0 232,152"});
  EXPECT_EQ(echo.Send("\x1B[<2;30;20M\x1B[<2;30;20m", 2),
            (std::vector<std::string>{"DOWN 2 232,152", "UP 232,152"}));
}

TEST(InputMouse, ClickInOneReadIsStillSeen) {
  InputEcho echo;
  ASSERT_TRUE(echo.started);
  EXPECT_EQ(echo.Send("\x1B[<0;20;10M\x1B[<0;20;10m", 2),
            (std::vector<std::string>{"DOWN 1 152,72", "UP 152,72"}));
  // Motion, press and release together: the press is not swallowed by the motion.
  EXPECT_EQ(echo.Send("\x1B[<35;21;10M\x1B[<0;21;10M\x1B[<0;21;10m", 2),
            (std::vector<std::string>{"DOWN 1 160,72", "UP 160,72"}));
  // Two clicks in one read: two downs and two ups.
  EXPECT_EQ(echo.Send("\x1B[<0;5;5M\x1B[<0;5;5m\x1B[<0;5;5M\x1B[<0;5;5m", 4),
            (std::vector<std::string>{"DOWN 1 32,32", "UP 32,32", "DOWN 1 32,32", "UP 32,32"}));
}

TEST(InputMouse, PointerShowsAsExchangedColours) {
  InputEcho echo;
  ASSERT_TRUE(echo.started);
  // The pointer starts at the centre (row 13, column 41) over a blank in light grey on black.
  echo.term.Settle();
  const CellColour pointerBack = echo.term.CellBackground(13, 41);
  const CellColour plainBack = echo.term.CellBackground(13, 40);
  EXPECT_NE(pointerBack.Rgb(), plainBack.Rgb());
  echo.Send("\x1B[<35;2;13M", 1);
  echo.term.Settle();
  EXPECT_EQ(echo.term.CellBackground(13, 41).Rgb(), plainBack.Rgb());
  EXPECT_EQ(echo.term.CellBackground(13, 2).Rgb(), pointerBack.Rgb());
}

}  // namespace
}  // namespace tessalum::e2e
