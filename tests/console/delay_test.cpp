// Delays, on the headless machine's clock: a delay of 44 units lasts one clock tick on any machine,
// nothing for 0 units, and keys typed during a wait stay in the type-ahead buffer.
#include <gtest/gtest.h>

#include "console/delay.h"
#include "platform/pc/bios_clock.h"
#include "tests/support/rig.h"

namespace tessalum {
namespace {

TEST(Delay, ZeroUnitsReturnAtOnce) {
  test::Rig rig;
  Delay(rig.console, 0);
  EXPECT_EQ(rig.host.sleptNanos, 0u);
}

// The machine's clock, in ticks, moves on by a 44th of a tick per unit, however fast the machine.
TEST(Delay, FortyFourUnitsLastOneClockTick) {
  for (const uint64_t passNanos : {1'000u, 50'000u})
    for (const uint16_t units : {44, 440, 1000, 1500, 65535}) {
      test::Rig rig;
      rig.host.clockStepNanos = passNanos;
      const uint32_t before = rig.pc.clock.Ticks();
      Delay(rig.console, units);
      const uint32_t elapsed = rig.pc.clock.Ticks() - before;
      EXPECT_GE(elapsed, units / 44u) << units << " units";
      EXPECT_LE(elapsed, units / 44u + 1) << units << " units";
      EXPECT_NEAR(static_cast<double>(rig.host.sleptNanos), units * (kTickNanos / 44.0), 1.0) << units << " units";
    }
}

TEST(Delay, KeysTypedDuringTheWaitStayInTheTypeAheadBuffer) {
  test::Rig rig;
  rig.host.onSleep = [](Pc& pc, uint64_t) { pc.keyboard.Push({'q', 0x10}); };
  rig.pc.keyboard.Push({'k', 0x25});
  Delay(rig.console, 500);
  ASSERT_TRUE(rig.pc.keyboard.Peek().has_value());
  EXPECT_EQ(rig.pc.keyboard.Peek()->character, 'k');
  rig.pc.keyboard.Take();
  ASSERT_TRUE(rig.pc.keyboard.Peek().has_value());
  EXPECT_EQ(rig.pc.keyboard.Peek()->character, 'q');
}

}  // namespace
}  // namespace tessalum
