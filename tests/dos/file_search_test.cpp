// Searching through the DOS services: whether a file exists, counting and listing the matches of
// a wildcard pattern, with hidden files, directories, aliases of Linux names and files that appear
// between the count and the listing.
#include <string>
#include <vector>

#include "dos/dos_error.h"
#include "dos/file_operations.h"
#include "tests/dos/dos_fixture.h"

namespace tessalum::test {
namespace {

class FileSearchTest : public DosBackendTest {
 protected:
  void SetUp() override {
    folder.Write("B.LCF", "b");
    folder.Write("a.lcf", "a");
    folder.Write("Font File.lcf", "long");
    folder.Write(".hidden.lcf", "hidden");
    folder.Write("NOTES.TXT", "notes");
    folder.Write("README", "readme");
    folder.MakeDirectory("DIR.LCF");
    folder.MakeDirectory("EMPTY");
  }
  std::vector<std::string> List(const std::string& pattern, std::size_t entries) {
    return ListMatches(dos, pattern, entries);
  }
};

TEST_P(FileSearchTest, FileExistsCases) {
  const std::vector<std::tuple<const char*, std::string, bool, uint16_t>> cases = {
      {"UpperCaseFile", "B.LCF", true, 0},
      {"LowerCaseLinuxName", "A.LCF", true, 0},
      {"GivenInLowerCase", "b.lcf", true, 0},
      {"HiddenFileByAlias", "HIDDEN~1.LCF", true, 0},
      {"LongNameByAlias", "FONTFI~1.LCF", true, 0},
      {"Directory", "DIR.LCF", false, 0},
      {"Missing", "NOSUCH.LCF", false, 0},
      {"MissingDirectory", "NODIR\\B.LCF", false, dos_error::kPathNotFound},
      {"Wildcard", "*.TXT", true, 0},
  };
  for (const auto& [label, name, exists, error] : cases) {
    SCOPED_TRACE(label);
    EXPECT_EQ(FileExists(dos, Name(name)), exists);
    EXPECT_EQ(GetErrorNumber(dos), error);
  }
  EXPECT_FALSE(FileExists(dos, "Q:\\B.LCF"));
  EXPECT_EQ(GetErrorNumber(dos), dos_error::kInvalidDrive);
  EXPECT_FALSE(FileExists(dos, ""));
  EXPECT_EQ(GetErrorNumber(dos), dos_error::kBadName);
}

TEST_P(FileSearchTest, CountMatchesCases) {
  const std::vector<std::tuple<std::string, int32_t, uint16_t>> cases = {
      {"*.LCF", 4, 0},  // B, A, the alias of the long name and the hidden file; not the directory
      {"*.lcf", 4, 0},
      {"?.LCF", 2, 0},
      {"*", 1, 0},  // only README has no extension
      {"*.*", 6, 0},
      {"N*.T?T", 1, 0},
      {"*.BAK", 0, 0},
      {"EMPTY\\*.*", 0, 0},
      {"NODIR\\*.LCF", 0, dos_error::kPathNotFound},
  };
  for (const auto& [pattern, count, error] : cases) {
    SCOPED_TRACE(pattern);
    EXPECT_EQ(CountMatches(dos, Name(pattern)), count);
    EXPECT_EQ(GetErrorNumber(dos), error);
  }
}

TEST_P(FileSearchTest, ListMatchesInStableOrderPadded) {
  const std::vector<std::string> names = List(Name("*.LCF"), 4);
  EXPECT_EQ(names, (std::vector<std::string>{"A.LCF       ", "B.LCF       ", "FONTFI~1.LCF", "HIDDEN~1.LCF"}));
  EXPECT_EQ(GetErrorNumber(dos), 0);
  EXPECT_EQ(List(Name("*.LCF"), 4), names);
}

TEST_P(FileSearchTest, ListMatchesFailures) {
  EXPECT_EQ(List(Name("*.BAK"), 1), std::vector<std::string>{std::string(12, ' ')});
  EXPECT_EQ(GetErrorNumber(dos), dos_error::kFileNotFound);

  // Fewer entries than matches: the first are filled, then the listing stops.
  EXPECT_EQ(List(Name("*.LCF"), 1), std::vector<std::string>{"A.LCF       "});
  EXPECT_EQ(GetErrorNumber(dos), dos_error::kLineContinues);

  EXPECT_TRUE(List(Name("*.LCF"), 0).empty());
  EXPECT_EQ(GetErrorNumber(dos), dos_error::kLineContinues);
}

// The array was sized by a count; files that appear before the listing are not written past its end.
TEST_P(FileSearchTest, FileCreatedBetweenCountAndListing) {
  const int32_t count = CountMatches(dos, Name("*.LCF"));
  ASSERT_EQ(count, 4);
  folder.Write("0FIRST.LCF", "new");
  const std::vector<std::string> names = List(Name("*.LCF"), static_cast<std::size_t>(count));
  EXPECT_EQ(names.size(), 4u);
  EXPECT_EQ(names[0], "0FIRST.LCF  ");
  EXPECT_EQ(names[3], "FONTFI~1.LCF");
  EXPECT_EQ(GetErrorNumber(dos), dos_error::kLineContinues);
}

INSTANTIATE_TEST_SUITE_P(Backends, FileSearchTest,
                         ::testing::Values(Backend::kMachineDrive, Backend::kMappedDrive), BackendName);

TEST_F(DosTest, SearchesOnADriveNotReady) {
  rig.pc.dos.Faults().SetNotReady('D', true);
  EXPECT_EQ(CountMatches(dos, "D:*.LCF"), 0);
  EXPECT_EQ(GetErrorNumber(dos), dos_error::kDriveNotReady);
  EXPECT_FALSE(FileExists(dos, "D:\\A.LCF"));
  EXPECT_EQ(GetErrorNumber(dos), dos_error::kDriveNotReady);
}

}  // namespace
}  // namespace tessalum::test
