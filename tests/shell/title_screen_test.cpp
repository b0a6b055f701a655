// The title screen compared with its expected screens: its rows and colours with both requirements
// met, the Space bar as the only way on, and the two refusals (no colour adapter, no mouse driver) that end the program through the
// abort screen at the rows it is specified on.
#include "shell/title_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "console/video_detection.h"
#include "shell/program_end.h"
#include "shell/title_banner.h"
#include "tests/support/rig.h"
#include "tests/support/screen_snapshot.h"

namespace tessalum {
namespace {

using test::Rig;

// The text of a row from column 1 up to its last non-blank cell.
std::string RowText(const Rig& rig, int row) {
  std::string text = rig.Text(row, 1, 80);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string Trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

TEST(TitleScreenTest, ShowsBannerTextsAndChecksAndWaitsForTheSpaceBar) {
  Rig rig;
  rig.host.Key(13).Key(27).Key('x');  // Enter, Esc and a letter do not leave the screen
  EXPECT_THROW(TitleScreen(rig.console), ScriptExhausted);

  EXPECT_TRUE(test::MatchesSnapshot(rig.pc, "shell/snapshots/title_screen"));
}

TEST(TitleScreenTest, SpaceBarLeavesWithAClearedScreen) {
  Rig rig;
  rig.host.Key(13).Key(' ');
  TitleScreen(rig.console);
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(RowText(rig, row), "") << row;
    EXPECT_EQ(rig.Attr(row, 1), 0x07) << row;
  }
}

struct RefusalCase {
  const char* name;
  AdapterProfile adapter;
  bool mouse;
  int notMetRow;
  const char* notMetText;
  UnmetRequirement unmet;
};

class TitleRefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(TitleRefusalTest, EndsThroughTheAbortScreen) {
  const RefusalCase& c = GetParam();
  Rig rig(c.adapter, c.mouse);
  rig.host.Key(13).Key('q').Key(' ');  // only the Space bar ends the abort screen
  try {
    TitleScreen(rig.console);
    FAIL() << "the title screen returned";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.exitCode, 1);
    EXPECT_TRUE(end.keepScreen);
    EXPECT_EQ(end.unmet, c.unmet);
    // The screen as the user last saw it, kept to be shown again after the terminal is restored.
    ASSERT_EQ(end.screenRows.size(), static_cast<std::size_t>(c.notMetRow + 4));
    EXPECT_EQ(end.screenRows[static_cast<std::size_t>(c.notMetRow - 1)], c.notMetText);
    EXPECT_EQ(end.screenRows[static_cast<std::size_t>(c.notMetRow)], "Aborting program...");
    EXPECT_EQ(end.screenRows[0], "");
    EXPECT_EQ(end.screenRows[1], Trimmed(TitleBanner()[0]));
  }
  EXPECT_TRUE(test::MatchesSnapshot(rig.pc, std::string("shell/snapshots/title_refused_") + c.name));
}

INSTANTIATE_TEST_SUITE_P(
    Requirements, TitleRefusalTest,
    testing::Values(RefusalCase{"Monochrome", AdapterProfile::Monochrome(), true, 17,
                                "Video requirements NOT met.", UnmetRequirement::kColours},
                    RefusalCase{"MonochromeWithoutMouse", AdapterProfile::Monochrome(), false, 17,
                                "Video requirements NOT met.", UnmetRequirement::kColours},
                    RefusalCase{"NoMouse", AdapterProfile::VgaColour(), false, 18,
                                "Mouse requirements NOT met.", UnmetRequirement::kMouse}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

TEST(TitleRefusalTest, ColourAdapterWithoutMouseStillPassesTheVideoCheck) {
  Rig rig(AdapterProfile::VgaColour(), false);
  rig.host.Key(' ');
  EXPECT_THROW(TitleScreen(rig.console), ProgramEnd);
  EXPECT_EQ(RowText(rig, 17), "\xFB Video requirements met.");
}

TEST(VideoRequirementTest, OnlyColourKindsPass) {
  for (int16_t kind = 1; kind <= 11; ++kind) {
    const bool colour =
        kind == 3 || kind == 5 || kind == 7 || kind == 9 || kind == 10 || kind == 11;
    EXPECT_EQ(VideoRequirementMet(static_cast<VideoKind>(kind)), colour) << "kind " << kind;
  }
}

}  // namespace
}  // namespace tessalum
