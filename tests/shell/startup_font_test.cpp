// The font named on the command line, loaded after the start screen as [Load File] loads a file:
// its folder becomes the path (current directory of its drive, path value and free bytes shown
// again), its DOS name (an alias for a long Linux name) the file name, the store the font, the grid
// blank and the strip marking its characters; a name its folder does not have is a new font (the
// store empty, the name the file name, no notice); a short or foreign file, a FIFO, a dangling link
// and a folder that cannot be reached show the "File format is..INCORRECT" notice with the store
// empty. The help file
// and the directory the program returns to stay the start-up directory's.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/notice.h"
#include "console/direct_output.h"
#include "console/keyboard.h"
#include "console/text_output.h"
#include "shell/program_end.h"
#include "shell/run_program.h"
#include "shell/startup_font.h"
#include "tests/font/font_file_rig.h"
#include "tests/support/app_rig.h"

namespace tessalum {
namespace {

using test::AppRig;
using test::ScreenShot;
using test::TempFolder;

constexpr int kPathRow = 18, kFileNameRow = 19, kBytesFreeRow = 20, kValueColumn = 49;
constexpr int kStripRow = 15, kStripLeft = 49;
constexpr int kNoticeRow = 19, kNoticeColumn = 41;

// A, C and Z stored on page 1 and b on page 2, each image its own cells.
FontStore SampleFont() {
  FontStore store;
  for (int index : {1, 3, 26, 28}) {
    store.Flag(index) = -1;
    for (std::size_t cell = 0; cell < store.Image(index).size(); ++cell)
      store.Image(index)[cell] = static_cast<uint16_t>(((index + cell) % 256) << 8 | (cell * 3 + index) % 256);
  }
  return store;
}

bool SameStore(const FontStore& a, const FontStore& b) {
  return a.savedFlags == b.savedFlags && a.images == b.images;
}

std::string CurrentDirectoryOf(AppRig& app, char drive) {
  std::string path;
  app.rig.pc.dos.GetCurrentDirectory(static_cast<uint8_t>(drive - 'A' + 1), path);
  return path;
}

// A field's text with its attribute in every cell, or what differs.
template <class Screen>
::testing::AssertionResult Shows(const Screen& screen, int row, int column, const std::string& text,
                                 uint8_t attribute) {
  const std::string shown = screen.Text(row, column, static_cast<int>(text.size()));
  if (shown != text) return ::testing::AssertionFailure() << "row " << row << " shows \"" << shown << "\"";
  for (int c = column; c < column + static_cast<int>(text.size()); ++c)
    if (screen.Attr(row, c) != attribute)
      return ::testing::AssertionFailure() << "cell " << row << "," << c << " in " << int{screen.Attr(row, c)};
  return ::testing::AssertionSuccess();
}

// The strip's 26 cells: the stored letters of page 1 in yellow on cyan, the others black on cyan.
template <class Screen>
::testing::AssertionResult StripMarks(const Screen& screen, const std::string& stored) {
  for (int i = 0; i < 26; ++i) {
    const char letter = static_cast<char>('A' + i);
    const uint8_t wanted = stored.find(letter) != std::string::npos ? 0x3E : 0x30;
    if (screen.Char(kStripRow, kStripLeft + i) != letter || screen.Attr(kStripRow, kStripLeft + i) != wanted)
      return ::testing::AssertionFailure() << letter << " in " << int{screen.Attr(kStripRow, kStripLeft + i)};
  }
  return ::testing::AssertionSuccess();
}

// The program started in C:\STARTING, a longer path than the font folders, with a help file of its
// own; the grid holds a drawing so that blanking shows.
struct StartupRig {
  StartupRig() {
    app.MakeFolder("STARTING");
    WriteFile("STARTING/TESSHELP.TXT", "Start-up help\r\n");
    EXPECT_FALSE(app.rig.pc.dos.ChangeDirectory("C:\\STARTING").carry);
  }
  std::string Host(const std::string& relative) const { return (app.driveC.Path() / relative).string(); }
  void WriteFile(const std::string& relative, const std::string& bytes) const {
    std::filesystem::create_directories(std::filesystem::path(Host(relative)).parent_path());
    std::ofstream(Host(relative), std::ios::binary) << bytes;
  }
  void StartAndLoad(const std::string& hostPath) {
    app.Start();
    MoveCursor(app.rig.console, 5, 6);
    PrintAtCursor(app.rig.console, "X", 0x1E);
    app.WatchWaits();
    LoadStartupFont(app.program, hostPath);
  }
  bool GridBlanked() const { return app.Char(5, 6) == ' ' && app.Attr(5, 6) == 0x00; }
  // The first line of every notice a pause showed.
  std::vector<std::string> Notices() const {
    std::vector<std::string> shown;
    for (const AppRig::Wait& wait : app.waits) {
      if (wait.screen.Attr(kNoticeRow, kNoticeColumn) != kNoticeAttribute) continue;
      const std::string line = wait.screen.Text(kNoticeRow, kNoticeColumn, 29);
      if (shown.empty() || shown.back() != line) shown.push_back(line);
    }
    return shown;
  }

  AppRig app;
};

class StartupFontTest : public ::testing::Test, public StartupRig {};

TEST_F(StartupFontTest, FontFromItsFolderFillsTheStoreAndThePanel) {
  WriteFile("FONTS/DOUBLE.LCF", test::fontfiles::ExpectedFontFile(SampleFont()));
  StartAndLoad(Host("FONTS/DOUBLE.LCF"));
  EXPECT_TRUE(Notices().empty());
  EXPECT_TRUE(SameStore(app.program.fontStore, SampleFont()));
  EXPECT_EQ(app.program.file.currentPath, "C:\\FONTS");
  EXPECT_EQ(app.program.file.currentFileName, "DOUBLE.LCF");
  EXPECT_EQ(CurrentDirectoryOf(app, 'C'), "FONTS");
  EXPECT_TRUE(Shows(app, kPathRow, kValueColumn, "C:\\FONTS" + std::string(18, ' '), 0x30))
      << "the longer start-up path is wiped";
  EXPECT_TRUE(Shows(app, kFileNameRow, kValueColumn, "DOUBLE.LCF" + std::string(8, ' '), 0x30));
  EXPECT_TRUE(StripMarks(app, "ACZ"));
  EXPECT_TRUE(GridBlanked());
  EXPECT_EQ(app.program.startupPath.Trimmed(), "C:\\STARTING");
  EXPECT_EQ(app.program.file.helpFilePath, "C:\\STARTING\\TESSHELP.TXT");
  EXPECT_EQ(app.rig.pc.dos.OpenHandleCount(), 0u);
}

TEST_F(StartupFontTest, LongLinuxNamesGiveTheirAliases) {
  WriteFile("Banner Fonts/double line.lcf", test::fontfiles::ExpectedFontFile(SampleFont()));
  StartAndLoad(Host("Banner Fonts/double line.lcf"));
  EXPECT_TRUE(Notices().empty());
  EXPECT_TRUE(SameStore(app.program.fontStore, SampleFont()));
  EXPECT_EQ(app.program.file.currentPath, "C:\\BANNER~1");
  EXPECT_EQ(app.program.file.currentFileName, "DOUBLE~1.LCF");
  EXPECT_TRUE(Shows(app, kPathRow, kValueColumn, "C:\\BANNER~1 ", 0x30));
  EXPECT_TRUE(Shows(app, kFileNameRow, kValueColumn, "DOUBLE~1.LCF ", 0x30));
  EXPECT_TRUE(StripMarks(app, "ACZ"));
}

// A font file named without .LCF gets the name the file-name entry would make of it, so that
// [Save File] writes a file [Load File] lists.
TEST_F(StartupFontTest, AFontWithoutTheExtensionGetsAFontFileName) {
  WriteFile("SUB/render", test::fontfiles::ExpectedFontFile(SampleFont()));
  StartAndLoad(Host("SUB/render"));
  EXPECT_TRUE(SameStore(app.program.fontStore, SampleFont()));
  EXPECT_EQ(app.program.file.currentFileName, "RENDER.LCF");
  EXPECT_TRUE(Shows(app, kFileNameRow, kValueColumn, "RENDER.LCF ", 0x30));
}

// A folder on another drive: that drive's directory and free space, the current drive kept.
TEST_F(StartupFontTest, FolderOnAnotherDriveShowsThatDrivesFreeSpace) {
  TempFolder driveD;
  app.rig.pc.dos.MapDrive('D', driveD.Path().string());
  app.rig.pc.dos.Faults().SetDiskFullAfter('D', 60 * 512);
  std::filesystem::create_directories(driveD.Path() / "ART");
  std::ofstream(driveD.Path() / "ART" / "D.LCF", std::ios::binary) << test::fontfiles::ExpectedFontFile(SampleFont());
  StartAndLoad((driveD.Path() / "ART" / "D.LCF").string());
  EXPECT_TRUE(SameStore(app.program.fontStore, SampleFont()));
  EXPECT_EQ(app.program.file.currentPath, "D:\\ART");
  EXPECT_EQ(CurrentDirectoryOf(app, 'D'), "ART");
  EXPECT_EQ(CurrentDirectoryOf(app, 'C'), "STARTING");
  EXPECT_EQ(app.rig.pc.dos.CurrentDrive(), 2) << "drive C stays current";
  EXPECT_EQ(app.program.file.freeBytes, 30720);
  EXPECT_TRUE(Shows(app, kBytesFreeRow, kValueColumn, "30,720" + std::string(10, ' '), 0x34));
}

TEST(StartupFontFailureTest, FontThatCannotBeLoadedShowsNoticeFiveWithTheStoreEmpty) {
  const struct {
    const char* label;
    std::string hostPath;  // below drive C:'s root, or absolute
    std::string path;      // the panel's path afterwards
  } cases[] = {
      {"AFifo", "FONTS/PIPE.LCF", "C:\\FONTS"},
      {"DanglingLink", "FONTS/GONE.LCF", "C:\\FONTS"},
      {"ShortFile", "FONTS/SHORT.LCF", "C:\\FONTS"},
      {"ForeignFile", "FONTS/FOREIGN.LCF", "C:\\FONTS"},
      {"AFolder", "FONTS/INNER.LCF", "C:\\FONTS"},
      {"MissingFolder", "NOSUCH/DOUBLE.LCF", "C:\\STARTING"},
      {"FileAsFolder", "FONTS/SHORT.LCF/DOUBLE.LCF", "C:\\STARTING"},
      {"OutsideEveryDrive", "/etc/DOUBLE.LCF", "C:\\STARTING"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    StartupRig rig;
    rig.WriteFile("FONTS/SHORT.LCF", test::fontfiles::ExpectedFontFile(SampleFont()).substr(0, 200));
    rig.WriteFile("FONTS/FOREIGN.LCF", std::string(35112, 'z'));
    rig.app.MakeFolder("FONTS/INNER.LCF");
    ASSERT_EQ(::mkfifo(rig.Host("FONTS/PIPE.LCF").c_str(), 0644), 0);
    std::filesystem::create_symlink("NOSUCH.LCF", rig.Host("FONTS/GONE.LCF"));
    AppRig& app = rig.app;
    rig.StartAndLoad(rig.Host(c.hostPath));
    EXPECT_EQ(rig.Notices(), std::vector<std::string>{NoticeFirstLine(NoticeCode::kFormatIncorrect)});
    EXPECT_TRUE(SameStore(app.program.fontStore, FontStore{}));
    EXPECT_EQ(app.program.file.currentPath, c.path);
    EXPECT_TRUE(Shows(app, kPathRow, kValueColumn, c.path + " ", 0x30));
    EXPECT_EQ(app.program.file.currentFileName, "UNTITLED.LCF");
    EXPECT_TRUE(Shows(app, kFileNameRow, kValueColumn, "UNTITLED.LCF" + std::string(8, ' '), 0x30));
    EXPECT_TRUE(StripMarks(app, ""));
    EXPECT_TRUE(rig.GridBlanked());
    EXPECT_EQ(app.Text(15, 37, 12), "Character : ") << "the notice is gone";
    EXPECT_EQ(app.rig.pc.dos.OpenHandleCount(), 0u);
  }
}

TEST(StartupFontNewTest, ANameItsFolderLacksIsANewFontWithNoNotice) {
  const struct {
    std::string hostPath;
    std::string fileName;  // the panel's file name afterwards
  } cases[] = {
      {"FONTS/NEW.LCF", "NEW.LCF"},
      {"FONTS/new.lcf", "NEW.LCF"},
      {"FONTS/banners", "BANNERS.LCF"},
      {"FONTS/headlines.txt", "HEADLINE.LCF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hostPath);
    StartupRig rig;
    rig.WriteFile("FONTS/OTHER.LCF", test::fontfiles::ExpectedFontFile(SampleFont()));
    AppRig& app = rig.app;
    rig.StartAndLoad(rig.Host(c.hostPath));
    EXPECT_TRUE(rig.Notices().empty());
    EXPECT_TRUE(SameStore(app.program.fontStore, FontStore{}));
    EXPECT_EQ(app.program.file.currentPath, "C:\\FONTS");
    EXPECT_EQ(app.program.file.currentFileName, c.fileName);
    EXPECT_TRUE(Shows(app, kFileNameRow, kValueColumn, c.fileName + " ", 0x30));
    EXPECT_TRUE(StripMarks(app, ""));
    EXPECT_TRUE(rig.GridBlanked());
    EXPECT_FALSE(std::filesystem::exists(rig.Host(c.hostPath))) << "nothing is written before a save";
    EXPECT_EQ(app.rig.pc.dos.OpenHandleCount(), 0u);
  }
}

TEST_F(StartupFontTest, HelpStillComesFromTheStartUpFolder) {
  WriteFile("FONTS/DOUBLE.LCF", test::fontfiles::ExpectedFontFile(SampleFont()));
  WriteFile("FONTS/TESSHELP.TXT", "Font folder help\r\n");
  StartAndLoad(Host("FONTS/DOUBLE.LCF"));
  ASSERT_EQ(app.program.file.currentPath, "C:\\FONTS");
  app.TypeExtended(scan::kF1);
  app.Script().patience = 100;
  EXPECT_THROW(MainEventLoop(app.program), ScriptExhausted) << "the viewer waits for keys";
  EXPECT_NE(app.Text(4, 6, 70).find(" C:\\STARTING\\TESSHELP.TXT "), std::string::npos) << app.Text(4, 6, 70);
  EXPECT_EQ(app.Text(5, 7, 13), "Start-up help");
}

// The whole program with the font's path: the start screen with the font loaded, and the start-up
// directory current again after quitting.
TEST_F(StartupFontTest, RunProgramLoadsTheFontAndQuitsToTheStartUpDirectory) {
  WriteFile("FONTS/DOUBLE.LCF", test::fontfiles::ExpectedFontFile(SampleFont()));
  app.Script().Key(' ').Idle(20);
  app.Look();
  app.TypeExtended(scan::kAltX);
  const ProgramEnd end = RunProgram(app.rig.pc, Host("FONTS/DOUBLE.LCF"));
  EXPECT_EQ(end.exitCode, 0);
  ASSERT_EQ(app.looks.size(), 1u);
  const ScreenShot& shown = app.looks.front();
  EXPECT_TRUE(Shows(shown, kPathRow, kValueColumn, "C:\\FONTS ", 0x30));
  EXPECT_TRUE(Shows(shown, kFileNameRow, kValueColumn, "DOUBLE.LCF ", 0x30));
  EXPECT_TRUE(StripMarks(shown, "ACZ"));
  EXPECT_EQ(CurrentDirectoryOf(app, 'C'), "STARTING");
}

}  // namespace
}  // namespace tessalum
