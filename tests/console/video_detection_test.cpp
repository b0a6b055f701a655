// Video detection: every adapter kind from a simulated adapter, the retrace port only on the CGA
// kind, and no second probe once the kind is known.
#include <gtest/gtest.h>

#include "console/video_detection.h"
#include "platform/pc/memory_map.h"
#include "tests/support/rig.h"

namespace tessalum {
namespace {

// Feeds DetectVideo simulated adapters and checks the verdict both in its return value and in the
// state it leaves in console.video. The helper functions start from a ready-made AdapterProfile
// and change a field or two to reach borderline kinds, and a table pairs each profile with its
// expected kind and screen segment. Detection keeps its result in that state, so a test that wants
// a real probe needs a new Rig.
struct AdapterCase {
  const char* name;
  AdapterProfile profile;
  int16_t kind;
  uint16_t screenBase;
};

// Switch setting 6 alone moves the verdict from kind 4 to kind 1, the same as a plain monochrome
// adapter.
AdapterProfile EgaMonochromeHighSwitches() { return AdapterProfile::EgaMonochrome(6); }

AdapterProfile VgaMonochromeDisplay() {
  AdapterProfile p = AdapterProfile::Monochrome();
  p.displayCombination = true;
  p.activeDisplay = 7;
  return p;
}

// On the monochrome port codes 7 and 8 both give kind 6, so here the port outweighs the colour
// code.
AdapterProfile VgaColourCodeOnMonochromePort() {
  AdapterProfile p = VgaMonochromeDisplay();
  p.activeDisplay = 8;
  return p;
}

// The opposite conflict gets a kind of its own: code 7 on the colour port gives 11, neither 6 nor
// 7.
AdapterProfile VgaMonochromeCodeOnColourPort() {
  AdapterProfile p = AdapterProfile::VgaColour();
  p.activeDisplay = 7;
  return p;
}

// A display-combination answer other than 7 or 8 leaves the verdict to the EGA query.
AdapterProfile EgaAnsweringCombinationQuery() {
  AdapterProfile p = AdapterProfile::EgaColour();
  p.displayCombination = true;
  p.activeDisplay = 4;
  return p;
}

TEST(DetectVideo, ClassifiesEveryAdapterKind) {
  const AdapterCase cases[] = {
      {"monochrome", AdapterProfile::Monochrome(), 1, 0xB000},
      {"EGA mono, switches 6", EgaMonochromeHighSwitches(), 1, 0xB000},
      {"Hercules", AdapterProfile::Hercules(), 2, 0xB000},
      {"CGA", AdapterProfile::Cga(), 3, 0xB800},
      {"EGA mono", AdapterProfile::EgaMonochrome(), 4, 0xB000},
      {"EGA colour", AdapterProfile::EgaColour(), 5, 0xB800},
      {"EGA colour, combination code 4", EgaAnsweringCombinationQuery(), 5, 0xB800},
      {"VGA mono display", VgaMonochromeDisplay(), 6, 0xB000},
      {"VGA colour code, mono port", VgaColourCodeOnMonochromePort(), 6, 0xB000},
      {"VGA colour", AdapterProfile::VgaColour(), 7, 0xB800},
      {"MCGA mono", AdapterProfile::Mcga(0x0B), 8, 0xB800},
      {"MCGA colour", AdapterProfile::Mcga(0x0C), 9, 0xB800},
      {"EGA colour, switches 6", AdapterProfile::EgaColour(6), 10, 0xB800},
      {"EGA colour, switches 0x0E", AdapterProfile::EgaColour(0x0E), 10, 0xB800},
      {"VGA mono code, colour port", VgaMonochromeCodeOnColourPort(), 11, 0xB800},
  };
  for (const AdapterCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A rig shared between cases would return the first case's stored kind for the others.
    test::Rig rig(c.profile);
    EXPECT_EQ(static_cast<int16_t>(DetectVideo(rig.console)), c.kind);
    EXPECT_EQ(static_cast<int16_t>(rig.console.video.videoKind), c.kind);
    EXPECT_EQ(rig.console.video.screenBase, c.screenBase);
    EXPECT_EQ(rig.console.video.retracePort, c.kind == 3 ? 0x3DA : 0);
  }
}

TEST(DetectVideo, LaterCallsReturnTheStoredKindWithoutProbing) {
  test::Rig rig(AdapterProfile::VgaColour());
  // Kind and segment start unset, so the values checked below come from the first call.
  EXPECT_EQ(rig.console.video.videoKind, VideoKind::kUnknown);
  EXPECT_EQ(rig.console.video.screenBase, 0);
  ASSERT_EQ(DetectVideo(rig.console), VideoKind::kVgaColour);
  // Had it probed again, the monochrome CRT port would now move the screen to 0xB000.
  rig.pc.memory.Poke(bda::kCrtPort, 0xB4);
  EXPECT_EQ(DetectVideo(rig.console), VideoKind::kVgaColour);
  EXPECT_EQ(rig.console.video.screenBase, 0xB800);
}

}  // namespace
}  // namespace tessalum
