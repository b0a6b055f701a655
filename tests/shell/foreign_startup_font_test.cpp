// A FIGlet font named on the command line, opened in the editor as import takes it: the characters
// it can keep in the store, the one it left out named in a notice box over the start screen (gone
// at a key, the screen under it back), the file name NAME.LCF in the font's folder, and a [Quit]
// that asks before the unsaved font is lost. The command line tells such a font by its contents and
// takes --font only beside one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/command_line.h"
#include "console/keyboard.h"
#include "shell/run_program.h"
#include "tests/support/app_rig.h"

namespace tessalum {
namespace {

using test::AppRig;

constexpr int kPathRow = 18, kFileNameRow = 19, kValueColumn = 49;
constexpr int kStripRow = 15, kStripLeft = 49;

// A FIGlet font one row high: A is a double corner, B a check mark code page 437 cannot show, every
// other character itself.
std::string SmallFiglet() {
  std::string font = "flf2a$ 1 1 3 -1 0\n";
  for (int code = 32; code <= 126; ++code) {
    const std::string glyph = code == ' ' ? "$" : code == 'A' ? "\u2554"
                                              : code == 'B'   ? "\u2713"
                                                              : std::string(1, static_cast<char>(code));
    font += glyph + "@@\n";
  }
  for (int german = 0; german < 7; ++german) font += "x@@\n";
  return font;
}

struct Opened {
  CommandLineOutcome outcome;
  std::string err;
};

Opened CommandLine(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  ToolContext tool(out, err, false);
  Opened opened{RunCommandLine(tool, args), {}};
  opened.err = err.str();
  return opened;
}

TEST(ForeignStartupFont, OpensAsImportTakesItAndAsksBeforeItIsLost) {
  AppRig app;
  app.MakeFolder("FONTS");
  const std::string path = (app.driveC.Path() / "FONTS" / "small.flf").string();
  std::ofstream(path, std::ios::binary) << SmallFiglet();
  const Opened opened = CommandLine({path});
  ASSERT_TRUE(opened.outcome.startEditor);
  ASSERT_TRUE(opened.outcome.foreignFont.has_value());
  EXPECT_TRUE(opened.outcome.foreignFont->store.Stored(1)) << "A kept";
  EXPECT_FALSE(opened.outcome.foreignFont->store.Stored(2)) << "B left out";
  ASSERT_FALSE(opened.outcome.foreignFont->notes.empty());
  EXPECT_TRUE(opened.outcome.foreignFont->notes[0].starts_with("left out 1 of the 78 characters"));

  app.Script().Key(' ').Idle(20);
  app.Look();  // the notice box
  app.Type("x");
  app.Look();  // the start screen again
  app.TypeExtended(scan::kAltX);
  app.Look();  // the question
  app.Type("y");
  const ProgramEnd end = RunProgram(app.rig.pc, path, {}, opened.outcome.foreignFont);
  EXPECT_EQ(end.exitCode, 0);
  ASSERT_EQ(app.looks.size(), 3u);

  const test::ScreenShot& box = app.looks[0];
  EXPECT_EQ(box.Text(5, 9, 11), " small.flf ");
  EXPECT_EQ(box.Attr(6, 9), 0x4F);
  EXPECT_EQ(box.Text(6, 9, 31), "left out 1 of the 78 characters");
  const test::ScreenShot& after = app.looks[1];
  EXPECT_EQ(after.Text(kPathRow, kValueColumn, 9), "C:\\FONTS ");
  EXPECT_EQ(after.Text(kFileNameRow, kValueColumn, 10), "SMALL.LCF ");
  EXPECT_EQ(after.Attr(kStripRow, kStripLeft), 0x3E) << "A stored";
  EXPECT_EQ(after.Attr(kStripRow, kStripLeft + 1), 0x30) << "B not";
  EXPECT_NE(after.Text(6, 9, 8), "left out") << "the box is gone";
  EXPECT_NE(app.looks[2].Text(20, 1, 80).find("Quit and Discard"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(app.driveC.Path() / "FONTS" / "SMALL.LCF")) << "nothing written";
}

TEST(ForeignStartupFont, TheCommandLineTakesFontOnlyBesideAForeignFont) {
  test::TempFolder folder;
  const std::string lcf = (folder.Path() / "NEW.LCF").string();
  const std::string flf = (folder.Path() / "small.flf").string();
  std::ofstream(flf, std::ios::binary) << SmallFiglet();
  struct Case {
    std::vector<std::string> args;
    bool startEditor;
    bool foreign;
    std::string err;
  };
  const Case cases[] = {
      {{flf, "--font", "1"}, true, true, ""},
      {{"--font", "1", flf}, true, true, ""},
      {{lcf}, true, false, ""},
      {{lcf, "--font", "2"}, false, false, "tessalum: --font takes a font of a FIGlet, TOIlet or TheDraw-style font file\nTry 'tessalum --help'.\n"},
      {{"--font", "2"}, false, false, "tessalum: --font needs a font to open\nTry 'tessalum --help'.\n"},
      {{flf, "--font", "0"}, false, false, "tessalum: option '--font' needs a whole number from 1 to 65535, not '0'\nTry 'tessalum --help'.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front());
    const Opened opened = CommandLine(c.args);
    EXPECT_EQ(opened.outcome.startEditor, c.startEditor);
    EXPECT_EQ(opened.outcome.foreignFont.has_value(), c.foreign);
    EXPECT_EQ(opened.err, c.err);
  }
}

}  // namespace
}  // namespace tessalum
