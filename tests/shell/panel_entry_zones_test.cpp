// The "Path" and "File name" labels run their entries from the main loop; an entry typed longer
// than its field ends on the field's last cell and the rest of what was typed never reaches the
// loop's marker keys.
#include <gtest/gtest.h>

#include <string>

#include "editor/guide_markers.h"

#include "dos/drive_queries.h"
#include "tests/support/app_rig.h"

namespace tessalum {
namespace {

using test::AppRig;

TEST(PanelEntryZonesTest, LabelsRunThePathAndFileNameEntries) {
  AppRig app;
  app.MakeFolder("FONTS");
  app.Start();
  app.Click(19, 40);  // "File name : "
  app.Type("banner\r");
  app.Click(18, 37);  // "Path      : "
  app.Type("fonts\r");
  app.RunLoop();
  EXPECT_EQ(app.program.file.currentFileName, "BANNER.LCF");
  EXPECT_EQ(app.Text(19, 49, 12), "BANNER.LCF  ");
  EXPECT_EQ(app.program.file.currentPath, "C:\\FONTS");
  EXPECT_EQ(app.Text(18, 49, 10), "C:\\FONTS  ");
  EXPECT_EQ(app.Attr(18, 49), 0x30);
  EXPECT_EQ(CurrentDirectory(app.dos, "C"), "\\FONTS");
}

struct LongEntryCase {
  const char* name;
  int labelRow;
  int labelColumn;
  const char* typed;  // all of it typed ahead at once
  const char* fileName;
  const char* path;
};

TEST(PanelEntryZonesTest, TheRestOfAnEntryLongerThanItsFieldIsDropped) {
  const LongEntryCase cases[] = {
      {"file name", 19, 40, "longfontnamebz", "LONGFONT.LCF", "C:\\"},
      {"path", 18, 37, "aaaaaaaa\\bbbbbbbb\\ccccccccabzdlr", "UNTITLED.LCF", "C:\\AAAAAAAA\\BBBBBBBB\\CCCCCCCC"},
  };
  for (const LongEntryCase& c : cases) {
    AppRig app;
    app.MakeFolder("AAAAAAAA/BBBBBBBB/CCCCCCCC");
    app.Start();
    const GuideMarkers before = app.program.markers;
    app.Click(c.labelRow, c.labelColumn);
    app.Script().Call([&c](Pc& pc) {
      for (char key : std::string(c.typed)) pc.keyboard.Push({static_cast<uint8_t>(key), 0});
    });
    app.RunLoop();
    EXPECT_EQ(app.program.file.currentFileName, c.fileName) << c.name;
    EXPECT_EQ(app.program.file.currentPath, c.path) << c.name;
    EXPECT_TRUE(app.program.markers == before) << c.name << ": the markers stay where they were";
    EXPECT_EQ(app.rig.host.bells, 0) << c.name;
  }
}

}  // namespace
}  // namespace tessalum
