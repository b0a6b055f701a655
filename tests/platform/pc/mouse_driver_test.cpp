// The mouse driver: reset, the show/hide counter, replay of queued reports one button change per
// query, the clamp to the virtual screen, and the bound on queued motion.
#include "platform/pc/mouse_driver.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/rig.h"

namespace tessalum {
namespace {

// Feeds reports to the mouse driver of a test rig and compares what successive queries return,
// written as x,y,buttons so that a mismatch shows the whole state. Reports wait in a queue that
// Query works through, while X and Y follow the newest report at once. Reset gives the state the
// tests start from: pointer centred, hidden and nothing queued.
std::string Show(MouseReport r) {
  return std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.buttons);
}

TEST(MouseDriver, ResetAnswersAndCentres) {
  test::Rig rig;
  // A queued press and a Show come first, so that Reset has something to undo.
  rig.pc.mouse.Report({8, 8, 1});
  rig.pc.mouse.Show();
  EXPECT_EQ(rig.pc.mouse.Reset(), -1);
  EXPECT_EQ(rig.pc.mouse.Visibility(), -1);
  EXPECT_FALSE(rig.pc.mouse.HasQueuedReports());
  // 320,96 is the corner of the 8 by 8 cell holding 320,100, the middle of 640 by 200.
  EXPECT_EQ(Show(rig.pc.mouse.Query()), "320,96,0");
  EXPECT_NE(rig.pc.memory.PeekWord(bda::kMouseVectorSegment), 0);

  // A rig without a mouse: Reset answers 0, the vector segment stays 0 and reports are dropped
  // instead of queued.
  test::Rig none(AdapterProfile::VgaColour(), false);
  EXPECT_EQ(none.pc.mouse.Reset(), 0);
  EXPECT_EQ(none.pc.memory.PeekWord(bda::kMouseVectorSegment), 0);
  none.pc.mouse.Report({8, 8, 1});
  EXPECT_FALSE(none.pc.mouse.HasQueuedReports());
}

TEST(MouseDriver, ShowHideCounter) {
  test::Rig rig;
  MouseDriver& mouse = rig.pc.mouse;
  mouse.Reset();
  const struct {
    char op;
    // The counter starts at -1 and stops at 0, so a second Show adds nothing and a single Hide
    // still hides. Hides do add up: from -2 it takes two Shows to bring the pointer back.
    int visibility;
  } steps[] = {{'s', 0}, {'s', 0}, {'h', -1}, {'h', -2}, {'s', -1}, {'s', 0}};
  for (const auto& step : steps) {
    if (step.op == 's') {
      mouse.Show();
    } else {
      mouse.Hide();
    }
    EXPECT_EQ(mouse.Visibility(), step.visibility);
    EXPECT_EQ(mouse.PointerVisible(), step.visibility == 0);
  }
}

TEST(MouseDriver, ReplayOneButtonChangePerQuery) {
  test::Rig rig;
  MouseDriver& mouse = rig.pc.mouse;
  mouse.Reset();
  // Motion with no button down is passed over when a later report is waiting, so the first query
  // gives the press at 16,0. From there each drag step and button change takes one query; the
  // eighth finds the queue empty and repeats 40,8,0.
  const MouseReport reports[] = {{0, 0, 0}, {8, 0, 0}, {16, 0, 1}, {24, 0, 1}, {32, 8, 1}, {32, 8, 0}, {32, 8, 2}, {32, 8, 0}, {40, 8, 0}};
  for (MouseReport r : reports) mouse.Report(r);
  const char* expected[] = {"16,0,1", "24,0,1", "32,8,1", "32,8,0",
                            "32,8,2", "32,8,0", "40,8,0", "40,8,0"};
  for (const char* e : expected) EXPECT_EQ(Show(mouse.Query()), e);
}

TEST(MouseDriver, PointerIsDrawnWhereTheMouseIsNotWhereTheProgramLastLooked) {
  test::Rig rig;
  MouseDriver& mouse = rig.pc.mouse;
  mouse.Reset();
  EXPECT_EQ(mouse.X(), 320);
  EXPECT_EQ(mouse.Y(), 96);
  mouse.Report({8, 16, 1});
  mouse.Report({24, 40, 1});
  mouse.Report({24, 40, 0});
  mouse.Report({64, 80, 0});
  EXPECT_EQ(mouse.X(), 64);
  EXPECT_EQ(mouse.Y(), 80);
  EXPECT_EQ(Show(mouse.Query()), "8,16,1");  // the program still sees every change in order
  EXPECT_EQ(mouse.X(), 64);
  EXPECT_EQ(Show(mouse.Query()), "24,40,1");
  EXPECT_EQ(Show(mouse.Query()), "24,40,0");
  EXPECT_EQ(Show(mouse.Query()), "64,80,0");
  EXPECT_EQ(mouse.X(), 64);
  EXPECT_EQ(mouse.Y(), 80);
}

TEST(MouseDriver, ReportsClampedToTheVirtualScreen) {
  test::Rig rig;
  rig.pc.mouse.Reset();
  // x is held to 0..639 and y to 0..199, so -8,700 becomes 0,199.
  rig.pc.mouse.Report({-8, 700, 0});
  EXPECT_EQ(Show(rig.pc.mouse.Query()), "0,199,0");
  rig.pc.mouse.Report({2000, -1, 0});
  EXPECT_EQ(Show(rig.pc.mouse.Query()), "639,0,0");
}

TEST(MouseDriver, LongUnpolledMotionIsBoundedButNoClickIsLost) {
  test::Rig rig;
  MouseDriver& mouse = rig.pc.mouse;
  mouse.Reset();
  // None of these 10000 moves may come out ahead of the press, nor may they push the press or
  // release out of the queue.
  for (int i = 0; i < 10000; ++i) mouse.Report({static_cast<int16_t>(i % 640), 8, 0});
  mouse.Report({100, 16, 1});
  mouse.Report({150, 16, 1});
  mouse.Report({150, 16, 0});
  mouse.Report({200, 24, 0});
  EXPECT_EQ(Show(mouse.Query()), "100,16,1");  // the press where it happened
  EXPECT_EQ(Show(mouse.Query()), "150,16,1");  // the drag into the next cell
  EXPECT_EQ(Show(mouse.Query()), "150,16,0");  // the release where it happened
  EXPECT_EQ(Show(mouse.Query()), "200,24,0");
  EXPECT_FALSE(mouse.HasQueuedReports());
}

TEST(MouseDriver, HeldButtonReplaysEveryEnteredCellButSkipsMotionWithinACell) {
  test::Rig rig;
  MouseDriver& mouse = rig.pc.mouse;
  mouse.Reset();
  // 50,40 and 55,41 lie in the cell of the press (x 48 to 55, y 40 to 47) and are skipped; 56,40
  // enters the next one. The release at 72,48 has the same position as the report before it but
  // differs in buttons, so it is kept.
  const MouseReport reports[] = {{40, 32, 0}, {48, 40, 1}, {50, 40, 1}, {55, 41, 1}, {56, 40, 1}, {64, 48, 1}, {72, 48, 1}, {72, 48, 0}};
  for (MouseReport r : reports) mouse.Report(r);
  const char* expected[] = {"48,40,1", "56,40,1", "64,48,1", "72,48,1", "72,48,0"};
  for (const char* e : expected) EXPECT_EQ(Show(mouse.Query()), e);
  EXPECT_FALSE(mouse.HasQueuedReports());
}

}  // namespace
}  // namespace tessalum
