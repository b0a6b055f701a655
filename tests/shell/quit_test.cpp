// Ending the program: [Quit] and Alt+X end the loop and the run with exit code 0; quitting makes
// the start-up directory current again on the start-up drive only, clears the screen in light grey
// on black and shows the cursor; a start-up path cut to its field fails to come back, silently.
#include <gtest/gtest.h>

#include <string>

#include "shell/program_end.h"
#include "shell/startup.h"
#include "tests/support/app_rig.h"

namespace tessalum {
namespace {

using test::AppRig;
using test::TempFolder;

std::string CurrentDirectoryOf(AppRig& app, char drive) {
  std::string path;
  app.rig.pc.dos.GetCurrentDirectory(static_cast<uint8_t>(drive - 'A' + 1), path);
  return path;
}

ProgramEnd EndOf(AppRig& app) {
  try {
    StartUp(app.program);
  } catch (const ProgramEnd& end) {
    return end;
  }
  ADD_FAILURE() << "the program did not end";
  return {};
}

TEST(QuitTest, AltXAndQuitButtonEndTheRunWithExitCodeZero) {
  for (bool button : {false, true}) {
    AppRig app;
    app.Script().Key(' ');
    if (button)
      app.Click(21, 70);
    else
      app.TypeExtended(45);
    const ProgramEnd end = EndOf(app);
    EXPECT_EQ(end.exitCode, 0);
    EXPECT_FALSE(end.keepScreen);
    for (int row = 1; row <= 25; ++row) {
      EXPECT_EQ(app.Text(row, 1, 80), std::string(80, ' ')) << row;
      EXPECT_EQ(app.Attr(row, 40), 0x07) << row;
    }
    const CursorInfo cursor = app.rig.pc.video.GetCursor(0);
    EXPECT_EQ(cursor.startLine & 0x20, 0) << "the cursor is shown again";
    EXPECT_EQ(cursor.row, 0);
    EXPECT_EQ(cursor.column, 0);
    EXPECT_FALSE(app.rig.pc.mouse.PointerVisible());
  }
}

TEST(QuitTest, RestoresTheStartUpDirectoryOnTheStartUpDriveOnly) {
  AppRig app;
  TempFolder driveD;
  app.rig.pc.dos.MapDrive('D', driveD.Path().string());
  std::filesystem::create_directories(driveD.Path() / "ART");
  app.MakeFolder("FONTS");
  app.MakeFolder("WORK");
  ASSERT_FALSE(app.rig.pc.dos.ChangeDirectory("C:\\FONTS").carry);
  app.Start();
  // What changing the path through the panel would leave behind.
  ASSERT_FALSE(app.rig.pc.dos.ChangeDirectory("C:\\WORK").carry);
  ASSERT_FALSE(app.rig.pc.dos.ChangeDirectory("D:\\ART").carry);
  EXPECT_THROW(QuitProgram(app.program), ProgramEnd);
  EXPECT_EQ(CurrentDirectoryOf(app, 'C'), "FONTS");
  EXPECT_EQ(CurrentDirectoryOf(app, 'D'), "ART");
  EXPECT_EQ(app.rig.pc.dos.CurrentDrive(), 2) << "drive C stays current";
}

TEST(QuitTest, StartUpPathCutToItsFieldFailsSilently) {
  AppRig app;
  app.MakeFolder("ABCDEFGH/IJKLMNOP/QRSTUVWX");
  app.MakeFolder("WORK");
  ASSERT_FALSE(app.rig.pc.dos.ChangeDirectory("C:\\ABCDEFGH\\IJKLMNOP\\QRSTUVWX").carry);
  app.Start();
  ASSERT_FALSE(app.rig.pc.dos.ChangeDirectory("C:\\WORK").carry);
  ProgramEnd end{-1, true, {}};
  try {
    QuitProgram(app.program);
  } catch (const ProgramEnd& e) {
    end = e;
  }
  EXPECT_EQ(end.exitCode, 0);
  EXPECT_FALSE(end.keepScreen);
  EXPECT_EQ(CurrentDirectoryOf(app, 'C'), "WORK");
  EXPECT_EQ(app.Text(1, 1, 80), std::string(80, ' '));
}

TEST(StartupPathTest, KeepsTwentySixCharacters) {
  StartupPath path;
  path.Keep("C:\\FONTS");
  EXPECT_EQ(path.Field(), "C:\\FONTS" + std::string(18, ' '));
  EXPECT_EQ(path.Trimmed(), "C:\\FONTS");
  path.Keep("C:\\ABCDEFGH\\IJKLMNOP\\QRSTUVWX");
  EXPECT_EQ(path.Field(), "C:\\ABCDEFGH\\IJKLMNOP\\QRSTU");
  EXPECT_EQ(path.Trimmed(), "C:\\ABCDEFGH\\IJKLMNOP\\QRSTU");
  path.Keep("");
  EXPECT_EQ(path.Trimmed(), "");
}

}  // namespace
}  // namespace tessalum
