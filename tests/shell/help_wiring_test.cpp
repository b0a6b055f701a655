// The main loop opens the help viewer on F1, on a click on [Help] and on the right button, with the
// help file of the start-up directory, or the installed one when the start-up directory has none;
// Esc gives the start screen back exactly, and the search text survives closing and reopening the
// viewer.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "platform/headless/headless_host.h"
#include "tests/support/app_rig.h"

namespace tessalum {
namespace {

using test::AppRig;

// Call it before the loop opens the viewer. Binary mode keeps each CR LF as written, and the
// numbered lines let a test read the scroll position off the screen.
void WriteHelpFile(AppRig& app) {
  std::ofstream file(app.driveC.Path() / "TESSHELP.TXT", std::ios::binary);
  for (int k = 1; k <= 100; ++k) file << "Help line " << k << "\r\n";
}

struct Opening {
  const char* label;
  std::function<void(AppRig&)> open;
};

const Opening kOpenings[] = {
    {"F1", [](AppRig& app) { app.TypeExtended(scan::kF1); }},
    {"HelpButton",
     [](AppRig& app) {
       // The zone is read when the opening runs, so the click follows the table, landing on the
       // zone's top left cell.
       const WindowRect& help = app.program.tables.zoneTable[zone::kHelp];
       app.Click(help.top, help.left);
     }},
    {"RightButton",
     [](AppRig& app) {
       // Button value 2 is the right button, 0 its release; (12, 12) lies inside the edit grid.
       app.Mouse(12, 12, 2);
       app.Mouse(12, 12, 0);
     }},
};

TEST(HelpWiringTest, EachWayOpensTheViewerOnTheStartupHelpFile) {
  for (const Opening& opening : kOpenings) {
    SCOPED_TRACE(opening.label);
    AppRig app;
    WriteHelpFile(app);
    app.Start();
    opening.open(app);
    // One page moves the top line from 1 to 16, a step of 15 lines.
    app.TypeExtended(scan::kPageDown);
    app.Script().patience = 100;
    // No key closes the viewer, so the loop ends by the exception and the viewer is still on
    // screen for the checks below.
    EXPECT_THROW(MainEventLoop(app.program), ScriptExhausted) << "the viewer waits for keys";
    EXPECT_EQ(app.Text(4, 8, 11), "[F3=Search]");
    EXPECT_NE(app.Text(4, 6, 70).find(" C:\\TESSHELP.TXT "), std::string::npos);
    EXPECT_EQ(app.Text(5, 7, 12), "Help line 16");
    EXPECT_EQ(app.Attr(5, 7), 0x70);
  }
}

TEST(HelpWiringTest, EscGivesTheStartScreenBack) {
  for (const Opening& opening : kOpenings) {
    SCOPED_TRACE(opening.label);
    AppRig app;
    WriteHelpFile(app);
    app.Start();
    // This first run lets the loop finish its start-up drawing before the screen is kept for
    // comparison.
    app.RunLoop();
    const auto before = app.rig.pc.memory.Screen();
    opening.open(app);
    app.TypeExtended(scan::kEnd);
    app.Type("\x1b");
    app.RunLoop();
    EXPECT_TRUE(app.rig.pc.memory.Screen() == before);
  }
}

TEST(HelpWiringTest, SearchTextSurvivesReopening) {
  AppRig app;
  WriteHelpFile(app);
  app.Start();
  app.TypeExtended(scan::kF1);
  app.TypeExtended(scan::kF3);
  app.Script().ExtendedKey(scan::kAltC).Text("line 42").Key(13).Idle();
  app.Type("\x1b");
  app.TypeExtended(scan::kF1);
  app.TypeExtended(scan::kF3);
  // The second prompt gets no typing, so the text found in it can only come from the earlier
  // search, kept in upper case.
  app.Script().patience = 100;
  EXPECT_THROW(MainEventLoop(app.program), ScriptExhausted);
  EXPECT_EQ(app.program.helpSearch.lastText, "LINE 42");
  EXPECT_EQ(app.Text(8, 32, 7), "LINE 42") << "the prompt offers the last text again";
}

// The start-up directory's own help text first, the installed one when it has none, and the
// start-up directory's name in the message when neither is there.
TEST(HelpWiringTest, TheInstalledHelpTextStandsInForAMissingOne) {
  struct Case {
    const char* label;
    bool own;
    bool installed;
    std::string title;
    std::string firstLine;
  };
  const Case cases[] = {
      {"OwnAndInstalled", true, true, " C:\\TESSHELP.TXT ", "Own line 1"},
      {"InstalledOnly", false, true, "\\SHARE\\TESSALUM\\TESSHELP.TXT ", "Installed 1"},
      {"Neither", false, false, "", "Help file not found."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    AppRig app;
    if (c.own) std::ofstream(app.driveC.Path() / "TESSHELP.TXT", std::ios::binary) << "Own line 1\r\n";
    app.MakeFolder("START");
    app.MakeFolder("SHARE/TESSALUM");
    if (c.installed)
      std::ofstream(app.driveC.Path() / "SHARE/TESSALUM/TESSHELP.TXT", std::ios::binary) << "Installed 1\r\n";
    app.program.dataFolder = (app.driveC.Path() / "SHARE/TESSALUM").string();
    app.Start();
    app.TypeExtended(scan::kF1);
    app.Script().patience = 100;
    EXPECT_THROW(MainEventLoop(app.program), ScriptExhausted);
    if (!c.title.empty()) {
      EXPECT_NE(app.Text(4, 6, 70).find(c.title), std::string::npos) << app.Text(4, 6, 70);
    }
    bool shown = false;
    for (int row = 5; row <= 20; ++row) shown = shown || app.Text(row, 1, 80).find(c.firstLine) != std::string::npos;
    EXPECT_TRUE(shown) << c.firstLine;
  }
}

}  // namespace
}  // namespace tessalum
