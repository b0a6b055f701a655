// The preview window through the main loop: F2 opens it over the screen with its frame, title,
// shadow, text field (the stored characters by default) and the text drawn in the font, the grid's
// drawing standing for the character it was saved as; the field's keys and Enter draw another text;
// Esc gives the screen back exactly, and a click made while the window was up does not act.
#include <gtest/gtest.h>

#include <string>

#include "console/keyboard.h"
#include "tests/support/app_rig.h"

namespace tessalum {
namespace {

using test::AppRig;

constexpr uint8_t kCorner = 201;  // the start code, painted in 0x07

void Paint(AppRig& app, int row, int column) {
  app.Mouse(row, column, 1);
  app.Mouse(row, column, 0);
}
void SaveAsA(AppRig& app) {
  app.Click(16, 40);  // [ Save ]
  app.Click(15, 49);  // A in the strip
}
void F2(AppRig& app) { app.TypeExtended(scan::kF2); }
void Esc(AppRig& app) { app.Type("\x1b"); }

TEST(PreviewWindow, ShowsTheFontWithTheGridsChangeAndGivesTheScreenBack) {
  AppRig app;
  app.Start();
  Paint(app, 6, 7);
  SaveAsA(app);
  Paint(app, 6, 8);  // a change of A not stored yet
  app.Look();
  F2(app);
  app.Look();
  Esc(app);
  app.Look();
  app.RunLoop();
  ASSERT_EQ(app.looks.size(), 3u);
  const test::ScreenShot& shown = app.looks[1];

  EXPECT_EQ(shown.Char(2, 2), 201);
  EXPECT_EQ(shown.Char(23, 77), 188);
  EXPECT_EQ(shown.Attr(2, 2), 0x30);
  EXPECT_EQ(shown.Text(2, 35, 9), " Preview ");
  EXPECT_EQ(shown.Attr(2, 36), 0x3F);
  EXPECT_EQ(shown.Attr(24, 4), 0x07) << "shadow below";
  EXPECT_EQ(shown.Attr(3, 79), 0x07) << "shadow right";
  EXPECT_EQ(shown.Text(3, 3, 6), " Text ");
  EXPECT_EQ(shown.Text(3, 9, 3), "A  ") << "the stored characters in order";
  EXPECT_EQ(shown.Attr(3, 9), 0x70);
  // A as the grid has it now: two corners in 0x07, then black.
  EXPECT_EQ(shown.Char(5, 3), kCorner);
  EXPECT_EQ(shown.Char(5, 4), kCorner);
  EXPECT_EQ(shown.Attr(5, 4), 0x07);
  EXPECT_EQ(shown.Char(5, 5), ' ');
  EXPECT_EQ(shown.Attr(5, 5), 0x00);

  EXPECT_TRUE(app.looks[2].bytes == app.looks[0].bytes) << "the screen given back exactly";
  EXPECT_EQ(app.Char(6, 8), kCorner) << "the grid keeps its change";
}

TEST(PreviewWindow, TheFieldsTextIsDrawnOnEnterAndAClickMadeMeanwhileDoesNotAct) {
  AppRig app;
  app.Start();
  Paint(app, 6, 7);
  SaveAsA(app);
  F2(app);
  app.TypeExtended(scan::kAltC);  // clears the field
  app.Type("A BA\r");             // B is not stored: a gap as wide as a space
  app.Look();
  app.Click(16, 60);  // [ New ] under the window
  Esc(app);
  app.RunLoop();
  ASSERT_EQ(app.looks.size(), 1u);
  const test::ScreenShot& shown = app.looks[0];
  EXPECT_EQ(shown.Text(3, 9, 5), "A BA ");
  // A, spacing, a space, spacing, B's gap, spacing, A: columns 3 and 9 hold the corners.
  std::string row;
  for (int column = 3; column <= 12; ++column) row += shown.Char(5, column) == kCorner ? '#' : '.';
  EXPECT_EQ(row, "#.....#...");
  EXPECT_EQ(app.Char(6, 7), kCorner) << "the click on [ New ] did not blank the grid";
}

TEST(PreviewWindow, TheTextTypedIsKeptForTheNextOpening) {
  AppRig app;
  app.Start();
  F2(app);
  app.Type("AAA");
  Esc(app);
  F2(app);
  app.Look();
  Esc(app);
  app.RunLoop();
  ASSERT_EQ(app.looks.size(), 1u);
  EXPECT_EQ(app.looks[0].Text(3, 9, 4), "AAA ");
  EXPECT_EQ(app.program.preview.text, "AAA");
}

}  // namespace
}  // namespace tessalum
