// When a poll may wait for input: only when the program did nothing but poll since its previous
// poll; work between polls (screen or memory writes, DOS calls) and input not yet taken make the
// poll return at once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/headless/headless_host.h"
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

TEST(PollIdle, WaitsOnlyWhenNothingHappenedSinceThePreviousPoll) {
  struct Case {
    const char* name;
    std::function<void(Pc&)> between;
    bool waits;
  };
  const Case cases[] = {
      {"nothing but polling", [](Pc&) {}, true},
      {"a screen write", [](Pc& pc) { pc.memory.Poke(kColourScreenStart + 10, 'x'); }, false},
      {"a BIOS data area write", [](Pc& pc) { pc.memory.PokeWord(0x41A, 0x1E); }, false},
      {"a DOS call", [](Pc& pc) { pc.dos.CurrentDrive(); }, false},
      {"a key left in the buffer", [](Pc& pc) { pc.keyboard.Push({'a', 30}); }, false},
      {"a mouse report not yet queried", [](Pc& pc) { pc.mouse.Report({8, 8, 1}); }, false},
      {"reads only", [](Pc& pc) { (void)pc.memory.Peek(kColourScreenStart); (void)pc.video.GetMode(); }, true},
  };
  for (const Case& c : cases) {
    WaitRecordingHost host;
    Pc pc(host, AdapterProfile::VgaColour(), true);
    pc.mouse.Reset();
    pc.KeyWaiting();
    pc.MouseQuery();  // the second poll in a row: the program is idle
    c.between(pc);
    pc.KeyWaiting();
    ASSERT_EQ(host.waits.size(), 3u);
    EXPECT_GT(host.waits[1], 0u) << c.name;
    EXPECT_EQ(host.waits[2] > 0, c.waits) << c.name;
  }
}

TEST(PollIdle, TheFirstPollAfterWorkReturnsAtOnceAndTheNextWaits) {
  WaitRecordingHost host;
  Pc pc(host, AdapterProfile::VgaColour(), true);
  pc.KeyWaiting();
  pc.memory.Poke(kColourScreenStart, 'x');
  pc.KeyWaiting();
  pc.KeyWaiting();
  pc.KeyWaiting();
  ASSERT_EQ(host.waits.size(), 4u);
  EXPECT_EQ(host.waits[1], 0u);
  EXPECT_GT(host.waits[2], 0u);
  EXPECT_GT(host.waits[3], 0u);
}

}  // namespace
}  // namespace tessalum
