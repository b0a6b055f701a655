// The DOS name of a Linux path through the DOS services: on the machine's own drive C: and on a
// mapped drive, aliases for long names, a name the other services open, the error number cleared.
#include <string>

#include "dos/dos_error.h"
#include "dos/file_operations.h"
#include "dos/host_path_name.h"
#include "tests/dos/dos_fixture.h"

namespace tessalum::test {
namespace {

using HostPathNameTest = DosBackendTest;

TEST_P(HostPathNameTest, NamesTheFileTheOtherServicesReach) {
  folder.Write("Banner Fonts/double line.lcf", "font");
  folder.Write("FONTS/SMALL.LCF", "font");
  const struct {
    std::string host;
    std::string dosName;
  } cases[] = {
      {folder.Host("Banner Fonts/double line.lcf"), Name("BANNER~1\\DOUBLE~1.LCF")},
      {folder.Host("fonts/../FONTS/small.lcf"), Name("FONTS\\SMALL.LCF")},
  };
  for (const auto& [host, dosName] : cases) {
    const uint16_t stale = 53;
    SetErrorNumber(dos, stale);
    const std::string name = DosNameOfHostPath(dos, host);
    EXPECT_EQ(name, dosName) << host;
    EXPECT_EQ(GetErrorNumber(dos), 0) << host;
    EXPECT_TRUE(FileExists(dos, name)) << host;
  }
  EXPECT_EQ(DosNameOfHostPath(dos, ""), "");
}

TEST_F(DosTest, PathOutsideEveryDriveHasNoName) {
  rig.pc.dos.UnmapDrive('C');
  EXPECT_EQ(DosNameOfHostPath(dos, "/etc/passwd"), "");
  EXPECT_EQ(DosNameOfHostPath(dos, folder.Host("A.LCF")), "D:\\A.LCF");
}

INSTANTIATE_TEST_SUITE_P(Backends, HostPathNameTest,
                         ::testing::Values(Backend::kMachineDrive, Backend::kMappedDrive), BackendName);

}  // namespace
}  // namespace tessalum::test
