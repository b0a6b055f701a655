// The installed data folder: share/tessalum beside the program's bin/ folder wins over the
// configured one, which is taken (and said to be there or not) when there is none beside it.
#include "platform/host/data_folder.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace tessalum::test {
namespace {

TEST(DataFolderTest, BesideTheProgramFirstThenTheConfiguredFolder) {
  TempFolder folder;
  folder.MakeDirectory("moved/bin");
  folder.MakeDirectory("moved/share/tessalum");
  folder.MakeDirectory("configured");
  const std::string configured = folder.Host("configured");

  DataFolder data = FindDataFolder(folder.Host("moved/bin/tessalum"), configured);
  EXPECT_EQ(data.path, folder.Host("moved/share/tessalum"));
  EXPECT_TRUE(data.found);

  data = FindDataFolder(folder.Host("elsewhere/tessalum"), configured);
  EXPECT_EQ(data.path, configured);
  EXPECT_TRUE(data.found);

  data = FindDataFolder("", folder.Host("absent"));
  EXPECT_EQ(data.path, folder.Host("absent"));
  EXPECT_FALSE(data.found);
}

TEST(DataFolderTest, TheRunningProgramIsLookedUpBesideItsOwnFile) {
  // The test runner lies in a build folder, which has no share/tessalum beside it.
  const DataFolder data = InstalledDataFolder();
  EXPECT_TRUE(data.path.starts_with('/')) << data.path;
  EXPECT_TRUE(data.path.ends_with("/tessalum")) << data.path;
}

}  // namespace
}  // namespace tessalum::test
