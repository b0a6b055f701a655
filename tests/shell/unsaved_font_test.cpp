// The questions before unsaved work is thrown away: [Quit], Alt+X and [Load File] ask in the notice
// box when a [ Save ] or [ Erase ] changed the store since the start, the last load or the last
// successful save, and go on only after Y (N and Esc keep everything); with nothing changed they go
// on at once, as they always did.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/font/font_file_rig.h"
#include "tests/support/app_rig.h"

namespace tessalum {
namespace {

using test::AppRig;

constexpr int kNoticeRow = 19;
constexpr int kNoticeColumn = 41;

enum class Trigger {
  kQuitButton,
  kAltX,
  kLoadFile,
};

struct QuestionCase {
  const char* name;
  Trigger trigger;
  bool changed;
  char answer;  // 0: nothing is asked
  bool goesOn;  // the program ends, or the font list is shown
};

void PrintTo(const QuestionCase& c, std::ostream* out) { *out << c.name; }

void WriteEmptyFont(const AppRig& app, const std::string& name) {
  std::ofstream(app.driveC.Path() / name, std::ios::binary) << test::fontfiles::ExpectedFontFile(FontStore{});
}

// [ Save ] of the blank grid as the character A.
void StoreA(AppRig& app) {
  app.Click(16, 40);
  app.Click(15, 49);
}

void Trigger(AppRig& app, Trigger trigger) {
  switch (trigger) {
    case Trigger::kQuitButton: app.Click(21, 70); break;
    case Trigger::kAltX: app.TypeExtended(45); break;
    case Trigger::kLoadFile: app.Click(21, 52); break;
  }
}

class UnsavedFontTest : public testing::TestWithParam<QuestionCase> {};

TEST_P(UnsavedFontTest, AsksOnlyForAChangedFontAndGoesOnOnlyAfterYes) {
  const QuestionCase& c = GetParam();
  AppRig app;
  WriteEmptyFont(app, "OTHER.LCF");
  app.Start();
  if (c.changed) StoreA(app);
  Trigger(app, c.trigger);
  app.Look();  // the question, or the font list
  if (c.answer != 0) app.Type(std::string(1, c.answer));
  app.Look();  // the font list after Y
  if (c.trigger == Trigger::kLoadFile) app.Type("\x1b");
  app.Type("a");  // moves marker A when the program is still running
  const int16_t markerA = app.program.markers.a;
  app.RunLoop();

  // A quit that goes on at once never reaches the first look.
  const bool asked = !app.looks.empty() &&
                     app.looks[0].Text(kNoticeRow, kNoticeColumn, 29) == "   Font Changed..NOT Saved   ";
  EXPECT_EQ(asked, c.answer != 0);
  if (asked) {
    const std::string question =
        c.trigger == Trigger::kLoadFile ? " Load and Discard <Y or N> ? " : " Quit and Discard <Y or N> ? ";
    EXPECT_EQ(app.looks[0].Text(kNoticeRow + 1, kNoticeColumn, 29), question);
  }
  const bool quitting = c.trigger != Trigger::kLoadFile;
  const bool ended = app.program.markers.a == markerA;
  EXPECT_EQ(ended, quitting && c.goesOn) << "the loop ends only on a quit that goes on";
  if (!quitting) {
    ASSERT_GT(app.looks.size(), asked ? 1u : 0u);
    const test::ScreenShot& list = app.looks[asked ? 1 : 0];
    EXPECT_EQ(list.Text(15, 51, 11) == " LCF FILES ", c.goesOn);
    EXPECT_EQ(app.program.fontStore.Stored(1), c.changed) << "Esc in the list loads nothing";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, UnsavedFontTest,
    testing::Values(QuestionCase{"QuitUnchanged", Trigger::kQuitButton, false, 0, true},
                    QuestionCase{"QuitChangedYes", Trigger::kQuitButton, true, 'y', true},
                    QuestionCase{"QuitChangedNo", Trigger::kQuitButton, true, 'N', false},
                    QuestionCase{"QuitChangedEsc", Trigger::kQuitButton, true, '\x1b', false},
                    QuestionCase{"AltXUnchanged", Trigger::kAltX, false, 0, true},
                    QuestionCase{"AltXChangedYes", Trigger::kAltX, true, 'Y', true},
                    QuestionCase{"AltXChangedNo", Trigger::kAltX, true, 'n', false},
                    QuestionCase{"AltXChangedEsc", Trigger::kAltX, true, '\x1b', false},
                    QuestionCase{"LoadUnchanged", Trigger::kLoadFile, false, 0, true},
                    QuestionCase{"LoadChangedYes", Trigger::kLoadFile, true, 'y', true},
                    QuestionCase{"LoadChangedNo", Trigger::kLoadFile, true, 'n', false},
                    QuestionCase{"LoadChangedEsc", Trigger::kLoadFile, true, '\x1b', false}),
    [](const testing::TestParamInfo<QuestionCase>& info) { return info.param.name; });

// What counts as a change: a [ Save ] or [ Erase ] since the start, the last load or the last
// successful save; a failed save or a refused load leaves the font changed.
struct ChangeCase {
  const char* name;
  void (*steps)(AppRig&);
  bool changed;
};

const ChangeCase kChangeCases[] = {
    {"NothingDone", [](AppRig&) {}, false},
    {"Saved", [](AppRig& app) { StoreA(app); }, true},
    {"SavedThenFileSaved",
     [](AppRig& app) {
       StoreA(app);
       app.Click(21, 40);
     },
     false},
    {"FileSavedThenErased",
     [](AppRig& app) {
       StoreA(app);
       app.Click(21, 40);
       app.Click(16, 70);
       app.Click(15, 49);
     },
     true},
    {"SavedThenLoaded",
     [](AppRig& app) {
       StoreA(app);
       app.Click(21, 52);
       app.Type("y\r");
     },
     false},
    {"SaveFailed",
     [](AppRig& app) {
       StoreA(app);
       app.rig.pc.dos.Faults().SetWriteProtected('C', true);
       app.Click(21, 40);
     },
     true},
    {"SaveGivenUp",
     [](AppRig& app) {
       StoreA(app);
       app.Click(16, 40);
       app.Type("\x1b");
     },
     true},
};

TEST(UnsavedFontTest, ChangedAfterSaveOrEraseUntilAFileHoldsTheFont) {
  for (const ChangeCase& c : kChangeCases) {
    AppRig app;
    WriteEmptyFont(app, "OTHER.LCF");
    app.Start();
    c.steps(app);
    app.Script().ExtendedKey(45).Idle(2);
    app.Look();
    app.RunLoop();
    app.rig.pc.dos.Faults().SetWriteProtected('C', false);
    const bool asked = !app.looks.empty() &&
                       app.looks.back().Text(kNoticeRow, kNoticeColumn, 29) == "   Font Changed..NOT Saved   ";
    EXPECT_EQ(asked, c.changed) << c.name;
  }
}

}  // namespace
}  // namespace tessalum
