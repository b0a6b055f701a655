// Loading a font from the panel's folder: the " LCF FILES " window and its cells, Enter loading the
// chosen file (store, file name, blanked grid, strip in yellow), Esc leaving everything as it was,
// a folder without fonts, a rejected file that changes nothing, a listed file that is gone or
// cannot be read by the time it is chosen, and a root of another drive.
#include <functional>
#include <string>
#include <vector>

#include "characters/character_strip.h"
#include "console/direct_output.h"
#include "console/keyboard.h"
#include "console/text_output.h"
#include "panel/font_file_loading.h"
#include "tests/font/font_file_rig.h"
#include "tests/support/screen_snapshot.h"

namespace tessalum::test::fontfiles {
namespace {

class LoadFontFileTest : public ::testing::Test {
 protected:
  LoadFontFileTest() {
    rig.program.file.currentPath = "C:\\";
    // A drawing in the grid's top-left cell, so that blanking shows.
    MoveCursor(rig.console, 5, 6);
    PrintAtCursor(rig.console, "X", 0x1E);
  }
  void Load() {
    rig.host.pauses.clear();
    LoadFontFile(rig.App(), rig.Store());
    EXPECT_EQ(rig.pc.dos.OpenHandleCount(), 0u);
  }
  bool GridBlanked() const { return rig.Char(5, 6) == ' ' && rig.Attr(5, 6) == 0x00; }
  bool GridKept() const { return rig.Char(5, 6) == 'X' && rig.Attr(5, 6) == 0x1E; }
  // Eleven fonts A.LCF to K.LCF, font i holding SampleStore(i).
  void ElevenFonts() {
    for (int i = 0; i < 11; ++i) rig.WriteFile(std::string(1, static_cast<char>('A' + i)) + ".LCF",
                                               ExpectedFontFile(SampleStore(i + 1)));
  }

  FontRig rig;
};

TEST_F(LoadFontFileTest, ListWindowCells) {
  ElevenFonts();
  rig.host.patience = 100;
  EXPECT_THROW(LoadFontFile(rig.App(), rig.Store()), ScriptExhausted);  // stops with the list up
  // The window in black on white with its title in yellow, A.LCF to J.LCF in two columns of five
  // with A.LCF chosen, the shadow one row below and two columns right of the frame; the panel's
  // free-space figure lies under the window.
  EXPECT_TRUE(MatchesSnapshot(rig.pc, "panel/snapshots/font_file_list"));
}

// A folder of more font files than a 16-bit count holds: the list shows the first 32,767 and its
// bottom frame says how many of how many, in the title's colours.
TEST_F(LoadFontFileTest, AListLongerThanItsCountSaysWhatItLeavesOut) {
  for (int i = 0; i < 32770; ++i) rig.WriteFile("F" + std::to_string(i) + ".LCF", "x");
  rig.host.patience = 100;
  EXPECT_THROW(LoadFontFile(rig.App(), rig.Store()), ScriptExhausted);  // stops with the list up
  const std::string note = " 32767 OF 32770 SHOWN ";
  EXPECT_EQ(rig.Text(21, 56 - 11, 22), note);
  EXPECT_EQ(rig.Attr(21, 45), 0x7E);
  EXPECT_EQ(rig.Char(21, 44), 205) << "the frame on either side";
  EXPECT_EQ(rig.Char(21, 67), 205);
}

TEST_F(LoadFontFileTest, EnterLoadsTheChosenFont) {
  ElevenFonts();
  rig.host.ExtendedKey(scan::kDown).Key(13);
  Load();
  EXPECT_TRUE(SameStore(rig.Store(), SampleStore(2)));
  EXPECT_EQ(rig.program.file.currentFileName, "B.LCF");
  EXPECT_EQ(rig.Text(19, 49, 14), "B.LCF" + std::string(9, ' '));
  for (int column = 49; column < 62; ++column) EXPECT_EQ(rig.Attr(19, column), 0x30) << column;
  EXPECT_TRUE(GridBlanked());
  // Page 1: A, B and Z are stored in every sample; the others are not.
  for (int i = 0; i < 26; ++i) {
    const int column = 49 + i;
    EXPECT_EQ(rig.Char(15, column), static_cast<uint8_t>('A' + i));
    EXPECT_EQ(rig.Attr(15, column), i == 0 || i == 1 || i == 25 ? 0x3E : 0x30) << column;
  }
  EXPECT_TRUE(rig.Notices().empty());
  EXPECT_EQ(rig.Text(15, 37, 12), "Character : ") << "the list is gone: the panel is back";
}

TEST_F(LoadFontFileTest, StripShowsTheLoadedFontOnTheCurrentPage) {
  FontStore font;
  font.Flag(30) = -1;  // d, on page 2
  font.Flag(3) = -1;   // C, on page 1
  rig.WriteFile("ONE.LCF", ExpectedFontFile(font));
  rig.program.tables.characterPage = 2;
  rig.host.Key(13);
  Load();
  EXPECT_EQ(rig.program.tables.characterPage, 2) << "the page stays";
  for (int i = 0; i < 26; ++i) EXPECT_EQ(rig.Attr(15, 49 + i), i == 3 ? 0x3E : 0x30) << i;
}

// The count and the names come from one read of the folder, whose DOS names are handed out then
// and kept, not built again for the listing.
TEST_F(LoadFontFileTest, CountAndNamesComeFromOneReadOfTheFolder) {
  ElevenFonts();
  for (int i = 0; i < 500; ++i) rig.WriteFile("other file " + std::to_string(i) + ".lcf", "x");
  const uint64_t before = rig.pc.dos.FolderReads();
  rig.host.Key(27);
  Load();
  EXPECT_EQ(rig.pc.dos.FolderReads() - before, 1u);
}

TEST_F(LoadFontFileTest, EscLeavesEverythingAsItWas) {
  ElevenFonts();
  rig.Store() = SampleStore(50);
  rig.program.file.currentFileName = "UNTITLED.LCF";
  RedrawCharacterStrip(rig.App(), rig.Store(), StripPage::kSame);  // the strip as the main loop leaves it
  const Screen before = rig.pc.memory.Screen();
  rig.host.ExtendedKey(scan::kDown).Key(27);
  Load();
  EXPECT_TRUE(SameStore(rig.Store(), SampleStore(50)));
  EXPECT_EQ(rig.program.file.currentFileName, "UNTITLED.LCF");
  EXPECT_TRUE(GridKept());
  const Screen& after = rig.pc.memory.Screen();
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      ASSERT_EQ(CharOf(after, row, column), CharOf(before, row, column)) << row << "," << column;
      ASSERT_EQ(AttrOf(after, row, column), AttrOf(before, row, column)) << row << "," << column;
    }
  }
}

TEST_F(LoadFontFileTest, FolderWithoutFontsShowsItsNoticeAndBlanksTheGrid) {
  rig.WriteFile("NOTES.TXT", "not a font");
  Load();
  EXPECT_EQ(rig.Notices(), std::vector<std::string>{FirstLine(NoticeCode::kNoFontFiles)});
  EXPECT_TRUE(GridBlanked());
  EXPECT_EQ(rig.program.file.currentFileName, "UNTITLED.LCF");
}

TEST_F(LoadFontFileTest, RejectedFileChangesNothing) {
  rig.WriteFile("BAD.LCF", ExpectedFontFile(SampleStore(9)).substr(0, 200));
  rig.WriteFile("OTHER.LCF", std::string(35112, 'z'));
  rig.Store() = SampleStore(50);
  for (int downs : {0, 1}) {
    SCOPED_TRACE(downs);
    if (downs > 0) rig.host.ExtendedKey(scan::kDown);
    rig.host.Key(13);
    Load();
    EXPECT_EQ(rig.Notices(), std::vector<std::string>{FirstLine(NoticeCode::kFormatIncorrect)});
    EXPECT_TRUE(SameStore(rig.Store(), SampleStore(50)));
    EXPECT_EQ(rig.program.file.currentFileName, "UNTITLED.LCF");
    EXPECT_TRUE(GridKept());
  }
}

// The file chosen from the list is no longer what was listed when Enter comes: the load is refused
// as a file that is not a font, and nothing changes; the next load goes through.
TEST_F(LoadFontFileTest, ListedFileGoneOrUnreadableAtTheLoadChangesNothing) {
  struct Case {
    const char* label;
    std::function<void(FontRig&)> change;
  };
  const std::vector<Case> cases = {
      {"Removed", [](FontRig& r) { std::filesystem::remove(r.HostPath("ONE.LCF")); }},
      {"ReplacedByAFolder",
       [](FontRig& r) {
         std::filesystem::remove(r.HostPath("ONE.LCF"));
         r.WriteFile("ONE.LCF/INSIDE.TXT", "kept");
       }},
      {"OpenRefused", [](FontRig& r) { r.pc.dos.Faults().InjectFault({0x3D, dos_code::kAccessDenied, 0, std::nullopt}); }},
      {"ReadFails", [](FontRig& r) { r.pc.dos.Faults().InjectFault({0x3F, 0, 0, critical_code::kGeneralFailure}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::filesystem::remove_all(rig.driveC.Path());
    std::filesystem::create_directories(rig.driveC.Path());
    rig.WriteFile("ONE.LCF", ExpectedFontFile(SampleStore(9)));
    rig.Store() = SampleStore(50);
    rig.program.file.currentFileName = "UNTITLED.LCF";
    MoveCursor(rig.console, 5, 6);
    PrintAtCursor(rig.console, "X", 0x1E);
    rig.host.Call([&](Pc&) { c.change(rig); }).Key(13);
    Load();
    EXPECT_EQ(rig.Notices(), std::vector<std::string>{FirstLine(NoticeCode::kFormatIncorrect)});
    EXPECT_TRUE(SameStore(rig.Store(), SampleStore(50)));
    EXPECT_EQ(rig.program.file.currentFileName, "UNTITLED.LCF");
    EXPECT_TRUE(GridKept());
    EXPECT_EQ(rig.Text(15, 37, 12), "Character : ") << "the list is gone";

    std::filesystem::remove_all(rig.HostPath("ONE.LCF"));
    rig.WriteFile("TWO.LCF", ExpectedFontFile(SampleStore(2)));
    rig.host.Key(13);
    Load();
    EXPECT_TRUE(rig.Notices().empty()) << "the next load";
    EXPECT_TRUE(SameStore(rig.Store(), SampleStore(2)));
    EXPECT_EQ(rig.program.file.currentFileName, "TWO.LCF");
  }
}

TEST_F(LoadFontFileTest, RootOfAnotherDriveIsReadFromThatRoot) {
  TempFolder floppy;
  rig.pc.dos.MapDrive('A', floppy.Path().string());
  std::ofstream(floppy.Path() / "FLOPPY.LCF", std::ios::binary) << ExpectedFontFile(SampleStore(4));
  rig.WriteFile("FLOPPY.LCF", ExpectedFontFile(SampleStore(5)));  // the same name on drive C:
  rig.program.file.currentPath = "A:\\";
  rig.host.Key(13);
  Load();
  EXPECT_TRUE(SameStore(rig.Store(), SampleStore(4)));
  EXPECT_EQ(rig.program.file.currentFileName, "FLOPPY.LCF");
}

TEST_F(LoadFontFileTest, KeysOtherThanArrowsEnterAndEscKeepTheListUp) {
  ElevenFonts();
  rig.host.Key('q').ExtendedKey(scan::kF1).Key(' ').ExtendedKey(scan::kDown).Key(13);
  Load();
  EXPECT_TRUE(SameStore(rig.Store(), SampleStore(2)));
  EXPECT_EQ(rig.program.file.currentFileName, "B.LCF");
}

}  // namespace
}  // namespace tessalum::test::fontfiles
