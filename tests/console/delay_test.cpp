// Delay calibration over the clock tick, and delays measured in the virtual time of the headless
// machine: no wait for 0 units, a 44th of a tick per unit whatever the calibration.
#include <gtest/gtest.h>

#include "console/delay.h"
#include "platform/pc/bios_clock.h"
#include "tests/support/rig.h"

namespace tessalum {
namespace {

TEST(CalibrateDelay, CountsThePassesOfOneWholeTick) {
  test::Rig rig;
  const uint32_t calibration = CalibrateDelay(rig.console);
  // Each pass reads the tick once and each reading advances the headless clock by a microsecond.
  const uint32_t readingsPerTick = static_cast<uint32_t>(kTickNanos / 1000);
  EXPECT_GE(calibration, readingsPerTick - 2);
  EXPECT_LE(calibration, readingsPerTick + 2);
}

TEST(Delay, ZeroUnitsReturnAtOnce) {
  test::Rig rig;
  Delay(rig.console, 0, 3'000'000);
  Delay(rig.console, 0, 0);
  EXPECT_EQ(rig.host.sleptNanos, 0u);
}

TEST(Delay, AUnitIsA44thOfATickWhateverTheCalibration) {
  struct Case {
    uint16_t units;
    uint64_t nanos;
  };
  const Case cases[] = {{1, 1'248'304}, {100, 124'830'454}, {1000, 1'248'304'545}, {1500, 1'872'456'818},
                        {65535, 81'807'638'386}};
  for (uint32_t calibration : {0u, 1u, 54'925u, 3'000'000u, 0xFFFFFFFFu})
    for (const Case& c : cases) {
      test::Rig rig;
      Delay(rig.console, c.units, calibration);
      EXPECT_EQ(rig.host.sleptNanos, c.nanos) << c.units << " units, calibration " << calibration;
    }
}

TEST(Delay, KeysTypedDuringTheWaitStayInTheTypeAheadBuffer) {
  test::Rig rig;
  rig.pc.keyboard.Push({'k', 0x25});
  Delay(rig.console, 500, 54'925);
  ASSERT_TRUE(rig.pc.keyboard.Peek().has_value());
  EXPECT_EQ(rig.pc.keyboard.Peek()->character, 'k');
}

TEST(DelayPassesPerUnit, IsTheCalibrationOver44PlusOne) {
  EXPECT_EQ(DelayPassesPerUnit(3'000'000), 68'182u);
  EXPECT_EQ(DelayPassesPerUnit(54'925), 1'249u);
  EXPECT_EQ(DelayPassesPerUnit(0), 1u);
}

}  // namespace
}  // namespace tessalum
