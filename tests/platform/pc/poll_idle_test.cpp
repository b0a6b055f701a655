// When a poll may wait for input: only when the program did nothing but poll since its previous
// poll, and then until input comes (or until the next tick when it read the clock); work between
// polls (screen or memory writes, DOS calls, pauses) and input not yet taken make the poll return
// at once. Mouse reports count as input only while the program reads the mouse. A frame is taken
// only when the screen may have changed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/headless/headless_host.h"
#include "platform/pc/bios_clock.h"
#include "platform/pc/pc.h"

namespace tessalum {
namespace {

// Records the wait each Service was allowed.
class WaitRecordingHost : public HeadlessHost {
 public:
  void Service(Pc& pc, uint64_t waitNanos) override {
    waits.push_back(waitNanos);
    HeadlessHost::Service(pc, waitNanos);
  }
  std::vector<uint64_t> waits;
};

enum class Wait {
  kNone,
  kUntilTheNextTick,
  kUntilInput,
};

Wait KindOf(uint64_t waitNanos) {
  if (waitNanos == 0) return Wait::kNone;
  return waitNanos == kWaitForInput ? Wait::kUntilInput : Wait::kUntilTheNextTick;
}

TEST(PollIdle, WaitsOnlyWhenNothingHappenedSinceThePreviousPoll) {
  struct Case {
    const char* name;
    std::function<void(Pc&)> between;
    Wait wait;
  };
  const Case cases[] = {
      {"nothing but polling", [](Pc&) {}, Wait::kUntilInput},
      {"a screen write", [](Pc& pc) { pc.memory.Poke(kColourScreenStart + 10, 'x'); }, Wait::kNone},
      {"a BIOS data area write", [](Pc& pc) { pc.memory.PokeWord(0x41A, 0x1E); }, Wait::kNone},
      {"a DOS call", [](Pc& pc) { pc.dos.CurrentDrive(); }, Wait::kNone},
      {"a pause", [](Pc& pc) { pc.Sleep(1000); }, Wait::kNone},
      {"a key left in the buffer", [](Pc& pc) { pc.keyboard.Push({'a', 30}); }, Wait::kNone},
      {"a mouse report not yet queried", [](Pc& pc) { pc.mouse.Report({8, 8, 1}); }, Wait::kNone},
      {"reads only", [](Pc& pc) { (void)pc.memory.Peek(kColourScreenStart); (void)pc.video.GetMode(); },
       Wait::kUntilInput},
      {"a clock read", [](Pc& pc) { (void)pc.memory.Peek(0x46C); }, Wait::kUntilTheNextTick},
  };
  for (const Case& c : cases) {
    WaitRecordingHost host;
    host.Idle(3);
    Pc pc(host, AdapterProfile::VgaColour(), true);
    pc.mouse.Reset();
    pc.KeyWaiting();
    pc.MouseQuery();  // the second poll in a row: the program is idle
    c.between(pc);
    pc.KeyWaiting();
    ASSERT_EQ(host.waits.size(), 3u);
    EXPECT_EQ(KindOf(host.waits[1]), Wait::kUntilInput) << c.name;
    EXPECT_EQ(KindOf(host.waits[2]), c.wait) << c.name;
    if (c.wait == Wait::kUntilTheNextTick) {
      EXPECT_LE(host.waits[2], kTickNanos) << c.name;
    }
  }
}

TEST(PollIdle, AWindowThatReadsOnlyTheKeyboardBlocksWithMouseReportsQueued) {
  WaitRecordingHost host;
  // Motion and a click arrive while the window waits for a key, then nothing for a long time.
  host.Idle().Call([](Pc& pc) {
    pc.mouse.Report({8, 8, 0});
    pc.mouse.Report({16, 8, 1});
    pc.mouse.Report({16, 8, 0});
  });
  host.Key('n');
  Pc pc(host, AdapterProfile::VgaColour(), true);
  pc.mouse.Reset();
  while (!pc.KeyWaiting()) {
  }
  EXPECT_EQ(host.polls, 1);
  EXPECT_EQ(host.blockingWaits, 2) << "one wait for the reports, one after them until the key";
  EXPECT_EQ(host.timedWaits, 0);
}

// The main loop's order (a mouse query, then a keyboard poll): work the answer of a query led to
// (a window opened on a held button, and closed) makes the next mouse query look again at once,
// whatever keyboard polls came between, so a button still held is seen as held.
TEST(PollIdle, AMouseQueryAfterWorkSinceThePreviousOneReturnsAtOnce) {
  WaitRecordingHost host;
  host.Idle(6);
  Pc pc(host, AdapterProfile::VgaColour(), true);
  pc.mouse.Reset();
  pc.MouseQuery();
  pc.KeyWaiting();
  pc.MouseQuery();                          // idle: waits
  pc.memory.Poke(kColourScreenStart, 'x');  // the window, up and gone
  pc.KeyWaiting();                          // returns at once after the work
  pc.MouseQuery();                          // and so does this one
  pc.KeyWaiting();
  ASSERT_EQ(host.waits.size(), 6u);
  EXPECT_EQ(KindOf(host.waits[2]), Wait::kUntilInput);
  EXPECT_EQ(KindOf(host.waits[3]), Wait::kNone);
  EXPECT_EQ(KindOf(host.waits[4]), Wait::kNone);
  EXPECT_EQ(KindOf(host.waits[5]), Wait::kUntilInput);
}

TEST(PollIdle, AFrameIsTakenOnlyAfterTheScreenMayHaveChanged) {
  HeadlessHost host;
  host.Idle(20);
  Pc pc(host, AdapterProfile::VgaColour(), true);
  pc.mouse.Reset();
  pc.mouse.Show();
  pc.KeyWaiting();
  const int first = host.frameCaptures;
  EXPECT_EQ(first, 1);
  for (int i = 0; i < 5; ++i) pc.KeyWaiting();
  EXPECT_EQ(host.frameCaptures, first) << "nothing written, nothing moved";
  pc.memory.Poke(kColourScreenStart, 'x');
  pc.KeyWaiting();
  pc.KeyWaiting();
  EXPECT_EQ(host.frameCaptures, first + 1) << "one write, one frame";
  pc.mouse.Report({324, 100, 0});
  pc.KeyWaiting();
  EXPECT_EQ(host.frameCaptures, first + 1) << "the pointer stayed in its cell";
  pc.mouse.Report({40, 4, 0});
  pc.KeyWaiting();
  pc.KeyWaiting();
  EXPECT_EQ(host.frameCaptures, first + 2) << "the pointer moved to another cell";
  pc.mouse.Hide();
  pc.KeyWaiting();
  EXPECT_EQ(host.frameCaptures, first + 3) << "the pointer vanished";
}

TEST(PollIdle, TheFirstPollAfterWorkReturnsAtOnceAndTheNextWaits) {
  WaitRecordingHost host;
  host.Idle(4);
  Pc pc(host, AdapterProfile::VgaColour(), true);
  pc.KeyWaiting();
  pc.memory.Poke(kColourScreenStart, 'x');
  pc.KeyWaiting();
  pc.KeyWaiting();
  pc.KeyWaiting();
  ASSERT_EQ(host.waits.size(), 4u);
  EXPECT_EQ(host.waits[1], 0u);
  EXPECT_EQ(host.waits[2], kWaitForInput);
  EXPECT_EQ(host.waits[3], kWaitForInput);
}

}  // namespace
}  // namespace tessalum
