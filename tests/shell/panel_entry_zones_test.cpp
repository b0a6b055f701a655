// The "Path" and "File name" labels run their entries from the main loop.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tessalum
