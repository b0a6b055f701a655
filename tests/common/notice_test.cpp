// Notices over the start screen, seen as the user sees them: while a question waits for its answer
// and at the start of every pause. Each of the ten codes shows its two lines in the red double frame
// with its shadow and leaves the screen exactly as it found it; messages stay up for two waits with
// the abort line in the second; questions take Y, N or Esc in either case and nothing else; keys
// typed while a notice is up never reach the main loop.
#include "common/notice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/delay.h"
#include "console/keyboard.h"
#include "tests/support/app_rig.h"
#include "tests/support/screen_snapshot.h"

namespace tessalum {
namespace {

using test::AppRig;
using test::ScreenShot;

constexpr int kTextRow = 19, kTextColumn = 41;  // T and S of the standard layout
constexpr uint8_t kEsc = 27;
constexpr const char* kAbort = "   Aborting This Procedure   ";
constexpr const char* kQuestion = " Enable Overwrite <Y or N> ? ";

std::string Cell(int row, int column) { return std::to_string(row) + "," + std::to_string(column); }

// The notice as it first shows, against the expected screen of its case: its two lines at (19, 41)
// in the red double frame, both in 0x4F; the shadow one row below and two columns right in 0x08
// over the old characters; every other cell as start-up drew it.
testing::AssertionResult ShowsNotice(const ScreenShot& shown, const std::string& name) {
  return test::MatchesSnapshot(shown, "common/snapshots/notice_" + name);
}

std::vector<std::string> ChangedCells(const ScreenShot& now, const ScreenShot& before) {
  std::vector<std::string> changed;
  for (int row = 1; row <= 25; ++row)
    for (int column = 1; column <= 80; ++column)
      if (now.Char(row, column) != before.Char(row, column) ||
          now.Attr(row, column) != before.Attr(row, column))
        changed.push_back(Cell(row, column));
  return changed;
}

// The abort line replaced the second line: the cells where the two texts differ changed, no other.
void ExpectOnlyTheAbortLine(const ScreenShot& later, const ScreenShot& first, const std::string& second) {
  EXPECT_EQ(later.Text(kTextRow + 1, kTextColumn, 29), kAbort);
  std::vector<std::string> differing;
  for (int k = 0; k < 29; ++k)
    if (second[static_cast<std::size_t>(k)] != kAbort[k]) differing.push_back(Cell(kTextRow + 1, kTextColumn + k));
  EXPECT_EQ(ChangedCells(later, first), differing);
}

class NoticeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.Start();
    app.WatchWaits();
  }
  ScreenShot Shot() const { return ScreenShot(app.rig.pc); }
  bool Show(int16_t code, char driveLetter = '?') {
    return ShowNotice(app.program, static_cast<NoticeCode>(code), driveLetter);
  }

  AppRig app;
};

struct NoticeCase {
  const char* name;
  int16_t code;
  char driveLetter;  // for code 8
  const char* first;
  const char* second;
  bool question;
};

class EveryNoticeTest : public NoticeTest, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(EveryNoticeTest, ShowsItsLinesInTheFrameAndRestoresTheScreen) {
  const NoticeCase& c = GetParam();
  const ScreenShot before = Shot();
  const int visibility = app.rig.pc.mouse.Visibility();
  if (c.question) {
    app.Look();
    app.Script().Key('n');
  }
  const bool yes = Show(c.code, c.driveLetter);

  const uint64_t wait = DelayNanos(kNoticeDelay);
  if (c.question) {
    ASSERT_EQ(app.looks.size(), 1u);
    EXPECT_TRUE(ShowsNotice(app.looks[0], c.name));
    EXPECT_EQ(app.looks[0].Text(kTextRow, kTextColumn, 29), c.first);
    EXPECT_EQ(app.looks[0].Text(kTextRow + 1, kTextColumn, 29), c.second);
    ASSERT_EQ(app.waits.size(), 1u) << "answered No: one wait with the abort line";
    ExpectOnlyTheAbortLine(app.waits[0].screen, app.looks[0], c.second);
    EXPECT_FALSE(yes);
  } else {
    ASSERT_EQ(app.waits.size(), 2u);
    EXPECT_TRUE(ShowsNotice(app.waits[0].screen, c.name));
    EXPECT_EQ(app.waits[0].screen.Text(kTextRow, kTextColumn, 29), c.first);
    EXPECT_EQ(app.waits[0].screen.Text(kTextRow + 1, kTextColumn, 29), c.second);
    ExpectOnlyTheAbortLine(app.waits[1].screen, app.waits[0].screen, c.second);
    EXPECT_EQ(app.waits[0].nanos, wait);
    EXPECT_FALSE(yes);
  }
  EXPECT_EQ(app.waits.back().nanos, wait);
  // The panel area (rows 14-24, columns 35-78) and everything else as before, attributes included.
  EXPECT_EQ(ChangedCells(Shot(), before), std::vector<std::string>{});
  EXPECT_FALSE(app.program.popup.popupSaved);
  EXPECT_EQ(app.rig.pc.mouse.Visibility(), visibility);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, EveryNoticeTest,
    testing::Values(
        NoticeCase{"FileExists", 1, '?', "    File Already..EXISTS     ", kQuestion, true},
        NoticeCase{"NoSavedCharacters", 2, '?', " We have NO Saved Characters ", kAbort, false},
        NoticeCase{"CharacterNotSaved", 3, '?', "  That Character..NOT Saved  ", kAbort, false},
        NoticeCase{"NoFontFiles", 4, '?', "   There are NO Font Files   ",
                   "      in this Directory      ", false},
        NoticeCase{"FormatIncorrect", 5, '?', "  File format is..INCORRECT  ", kAbort, false},
        NoticeCase{"CharacterExists", 6, '?', "  Character Already..EXISTS  ", kQuestion, true},
        NoticeCase{"PathNotFound", 7, '?', " Path as Specified NOT Found ", kAbort, false},
        NoticeCase{"UnableToReadDriveA", 8, 'A', "   Unable to Read Drive A:   ", kAbort, false},
        NoticeCase{"UnableToReadDriveQ", 8, 'Q', "   Unable to Read Drive Q:   ", kAbort, false},
        NoticeCase{"DiskFull", 9, '?', " Disk FULL..Cannot Save File ", kAbort, false},
        NoticeCase{"WriteProtected", 10, '?', "  Disk is...WRITE Protected  ", kAbort, false}),
    [](const testing::TestParamInfo<NoticeCase>& info) { return info.param.name; });

struct AnswerCase {
  const char* name;
  uint8_t key;
  bool yes;
};

class AnswerTest : public NoticeTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(AnswerTest, OnlyYNOrEscAnswerAndOnlyYesSkipsTheAbortLine) {
  const AnswerCase& c = GetParam();
  const ScreenShot before = Shot();
  // Keys that do not answer, and a click on the panel: the question stays up through all of them.
  app.Script()
      .Key('\r')
      .Key(' ')
      .Key('x')
      .ExtendedKey(scan::kF1)
      .ExtendedKey(scan::kF3)
      .ExtendedKey(scan::kAltX)
      .Click(19, 50)
      .Key(0, 0x15);  // an extended key whose scan code is Y's
  app.Look();
  app.Script().Key(c.key);
  const bool yes = ShowNotice(app.program, NoticeCode::kCharacterExists);

  EXPECT_EQ(yes, c.yes);
  EXPECT_EQ(app.rig.host.ScriptLeft(), 0u) << "the answer was the last key read";
  ASSERT_EQ(app.looks.size(), 1u);
  EXPECT_TRUE(ShowsNotice(app.looks[0], "CharacterExists"));
  if (c.yes) {
    EXPECT_TRUE(app.waits.empty()) << "Yes closes at once";
  } else {
    ASSERT_EQ(app.waits.size(), 1u);
    EXPECT_EQ(app.waits[0].screen.Text(kTextRow + 1, kTextColumn, 29), kAbort);
  }
  EXPECT_EQ(ChangedCells(Shot(), before), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Keys, AnswerTest,
                         testing::Values(AnswerCase{"LowerY", 'y', true}, AnswerCase{"UpperY", 'Y', true},
                                         AnswerCase{"LowerN", 'n', false}, AnswerCase{"UpperN", 'N', false},
                                         AnswerCase{"Esc", kEsc, false}),
                         [](const testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

TEST_F(NoticeTest, CodesOutsideTheTableShowNothing) {
  const ScreenShot before = Shot();
  for (int16_t code : {int16_t{0}, static_cast<int16_t>(kNotices.size() + 1), int16_t{-1}}) {
    EXPECT_FALSE(Show(code)) << code;
  }
  EXPECT_TRUE(app.waits.empty());
  EXPECT_EQ(ChangedCells(Shot(), before), std::vector<std::string>{});
}

TEST_F(NoticeTest, KeysTypedWhileANoticeIsUpDoNotReachTheMainLoop) {
  // Recall of the empty slot A shows "NOT Saved"; during both of its waits the user types marker
  // keys, more than the type-ahead buffer holds.
  int noticeWaits = 0;
  app.rig.host.onSleep = [&](Pc& pc, uint64_t nanos) {
    if (nanos != DelayNanos(kNoticeDelay) || ++noticeWaits > 2) return;
    for (int i = 0; i < 10; ++i) pc.keyboard.Push({'a', 0x1E});
  };
  const GuideMarkers markers = app.program.markers;
  app.Click(16, 48);  // [ Recall ]
  app.Click(15, 49);  // A
  app.Type("z");      // typed after the notice: still moves its marker
  app.RunLoop();
  EXPECT_EQ(noticeWaits, 2);
  EXPECT_EQ(app.program.markers.a, markers.a);
  EXPECT_EQ(app.program.markers.z, markers.z + 1);
  EXPECT_EQ(app.rig.host.bells, 0);
}

TEST(NoticeGeometryTest, FollowsThePathLabelAndThePanelMiddle) {
  ZoneTable zones;
  LoadBuiltInZones(zones);
  zones[zone::kPathLabel] = {18, 37, 18, 41, 4};
  EXPECT_EQ(NoticeTextOrigin(zones), (CellPosition{19, 41}));
  zones[zone::kFilePanel] = {4, 10, 12, 40, 3};  // middle 10 + 15
  zones[zone::kPathLabel] = {7, 11, 7, 15, 4};
  EXPECT_EQ(NoticeTextOrigin(zones), (CellPosition{8, 11}));
}

}  // namespace
}  // namespace tessalum
