// The FILE and CHARACTER panel as start-up draws it, compared with expected screens: frame, shadow,
// titles, separator, every label and value in its colours; the anchors, the FileContext start values for a root and a directory
// below it, a path longer than its field, and the free-space figure with its red bound.
#include "panel/file_panel.h"

#include <gtest/gtest.h>

#include "dos/dos_error.h"
#include "panel/bytes_free.h"
#include "tests/support/app_rig.h"
#include "tests/support/screen_snapshot.h"

namespace tessalum {
namespace {

using test::AppRig;

void ExpectAttr(const AppRig& app, int row, int from, int count, uint8_t attribute) {
  for (int c = from; c < from + count; ++c)
    EXPECT_EQ(app.Attr(row, c), attribute) << row << "," << c;
}

TEST(FilePanelTest, DrawsFrameTitlesLabelsAndValues) {
  AppRig app;
  app.rig.pc.dos.Faults().SetDiskFullAfter('C', 36000);  // 35,840 bytes in clusters of 512: a red figure
  app.Start();
  // Frame and shadow, the separator joining the sides on row 17, the titles over the top border
  // and the separator, the rows of labels and values, the version line.
  EXPECT_TRUE(test::MatchesSnapshot(app.rig.pc, "panel/snapshots/file_panel_with_little_free_space"));
}

TEST(FilePanelTest, RecordsEveryAnchor) {
  AppRig app;
  app.Start();
  const PanelAnchors& a = app.program.anchors;
  EXPECT_EQ(a.characterLabel, (CellPosition{15, 37}));
  EXPECT_EQ(a.characterValue, (CellPosition{15, 49}));
  EXPECT_EQ(a.buttonBar, (CellPosition{16, 37}));
  EXPECT_EQ(a.pathLabel, (CellPosition{18, 37}));
  EXPECT_EQ(a.pathValue, (CellPosition{18, 49}));
  EXPECT_EQ(a.fileNameLabel, (CellPosition{19, 37}));
  EXPECT_EQ(a.fileNameValue, (CellPosition{19, 49}));
  EXPECT_EQ(a.bytesFreeValue, (CellPosition{20, 49}));
  EXPECT_EQ(a.fileButtons, (CellPosition{21, 37}));
}

struct StartCase {
  const char* folder;  // below drive C:'s root; empty for the root itself
  const char* path;
  const char* helpFile;
};

class FilePanelStartTest : public testing::TestWithParam<StartCase> {};

TEST_P(FilePanelStartTest, FixesTheFileContext) {
  const StartCase& c = GetParam();
  AppRig app;
  if (*c.folder) {
    app.MakeFolder(c.folder);
    ASSERT_FALSE(app.rig.pc.dos.ChangeDirectory(c.path).carry);
  }
  app.Start();
  const FileContext& file = app.program.file;
  EXPECT_EQ(file.currentPath, c.path);
  EXPECT_EQ(file.currentFileName, "UNTITLED.LCF");
  EXPECT_EQ(file.helpFilePath, c.helpFile);
  EXPECT_GT(file.freeBytes, 0);
  EXPECT_EQ(app.Text(18, 49, 26),
            std::string(c.path) + std::string(26 - std::string(c.path).size(), ' '));
  std::string field(c.path);
  field.resize(26, ' ');
  EXPECT_EQ(app.program.startupPath.Field(), field);
}

INSTANTIATE_TEST_SUITE_P(Directories, FilePanelStartTest,
                         testing::Values(StartCase{"", "C:\\", "C:\\TESSHELP.TXT"},
                                         StartCase{"FONTS", "C:\\FONTS", "C:\\FONTS\\TESSHELP.TXT"},
                                         StartCase{"WORK/FONTS", "C:\\WORK\\FONTS",
                                                   "C:\\WORK\\FONTS\\TESSHELP.TXT"}),
                         [](const testing::TestParamInfo<StartCase>& info) {
                           std::string name;
                           for (const char* c = info.param.folder; *c != '\0'; ++c)
                             if (*c != '/') name += *c;
                           return name.empty() ? std::string("Root") : name;
                         });

TEST(FilePanelTest, LongPathIsShownCutToItsFieldAndKeptWhole) {
  AppRig app;
  app.rig.pc.dos.Faults().SetDiskFullAfter('C', 1234567);
  app.MakeFolder("ABCDEFGH/IJKLMNOP/QRSTUVWX");
  const std::string path = "C:\\ABCDEFGH\\IJKLMNOP\\QRSTUVWX";  // 29 characters
  ASSERT_FALSE(app.rig.pc.dos.ChangeDirectory(path.c_str()).carry);
  app.Start();
  EXPECT_EQ(app.program.file.currentPath, path);
  EXPECT_EQ(app.program.file.helpFilePath, path + "\\TESSHELP.TXT");
  // Cut to its 26 cells; the frame, the shadow and the row below stay.
  EXPECT_TRUE(test::MatchesSnapshot(app.rig.pc, "panel/snapshots/file_panel_long_path"));
  EXPECT_EQ(app.program.startupPath.Field(), path.substr(0, 26));
}

TEST(BytesFreeAttributeTest, RedUpToTheSavingBound) {
  const std::pair<int32_t, uint8_t> cases[] = {{36000, 0x34}, {36001, 0x30}, {0, 0x34}, {-1, 0x34}, {35999, 0x34}, {1234567, 0x30}, {2147483647, 0x30}};
  for (auto [bytes, attribute] : cases) EXPECT_EQ(BytesFreeAttribute(bytes), attribute) << bytes;
}

struct FreeCase {
  uint64_t limit;  // bytes the drive has left; reported in clusters of 512 bytes
  int32_t shown;
  const char* text;
  uint8_t attribute;
};

class BytesFreeTest : public testing::TestWithParam<FreeCase> {};

TEST_P(BytesFreeTest, ShowsTheGroupedFigureInItsColour) {
  const FreeCase& c = GetParam();
  AppRig app;
  app.rig.pc.dos.Faults().SetDiskFullAfter('C', c.limit);
  app.Start();
  EXPECT_EQ(app.program.file.freeBytes, c.shown);
  const std::string text = c.text;
  EXPECT_EQ(app.Text(20, 49, static_cast<int>(text.size()) + 10), text + std::string(10, ' '));
  ExpectAttr(app, 20, 49, static_cast<int>(text.size()), c.attribute);
}

INSTANTIATE_TEST_SUITE_P(Limits, BytesFreeTest,
                         testing::Values(FreeCase{36000, 35840, "35,840", 0x34},
                                         FreeCase{36352, 36352, "36,352", 0x30},
                                         FreeCase{1234567, 1234432, "1,234,432", 0x30},
                                         FreeCase{511, 0, "0", 0x34}),
                         [](const testing::TestParamInfo<FreeCase>& info) {
                           return "Shows" + std::to_string(info.param.shown);
                         });

TEST(BytesFreeTest, RefreshWipesTheTailOfALongerFigure) {
  AppRig app;
  app.rig.pc.dos.Faults().SetDiskFullAfter('C', 1234567);
  app.Start();
  app.rig.pc.dos.Faults().SetDiskFullAfter('C', 36352);
  app.program.file.freeBytes = ShowBytesFree(app.rig.console, app.dos, app.program.anchors, "C");
  EXPECT_EQ(app.Text(20, 49, 16), "36,352          ");
  ExpectAttr(app, 20, 49, 16, 0x30);
  EXPECT_EQ(app.program.file.freeBytes, 36352);
}

TEST(BytesFreeTest, DriveThatDoesNotExistShowsARedZero) {
  AppRig app;
  app.Start();
  app.program.file.freeBytes = ShowBytesFree(app.rig.console, app.dos, app.program.anchors, "Q");
  EXPECT_EQ(app.program.file.freeBytes, 0);
  EXPECT_EQ(GetErrorNumber(app.dos), dos_error::kInvalidDrive);
  EXPECT_EQ(app.Text(20, 49, 11), "0          ");
  EXPECT_EQ(app.Attr(20, 49), 0x34);
}

}  // namespace
}  // namespace tessalum
