// The one-pass lookup of a plain 8.3 name finds the entry the full directory view shows under that
// name, case clashes included, and the kernel's searches and opens through it agree with the view.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dos/dos_directory_view.h"
#include "platform/dos/dos_kernel.h"

namespace tessalum {
namespace {

// Resolves DOS names in a scratch folder two ways, by the one-name scan and by the full directory
// view, and checks that both pick the same file, first directly and then through the kernel's
// search, open and read calls. Each file holds its own name as content, so reading an opened file
// tells which of several clashing entries was chosen. Fill empties the folder before writing a new
// set, so no directory inherits names from the one before. The clash cases need a file system that
// tells upper from lower case.
class DosNameScanTest : public ::testing::Test {
 protected:
  DosNameScanTest() {
    // The process id keeps test processes running side by side out of each other's folder.
    folder = std::filesystem::temp_directory_path() / ("dos-scan-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
  }
  ~DosNameScanTest() override { std::filesystem::remove_all(folder); }
  void Fill(const std::vector<std::string>& names) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything lists or reads it.
    for (const std::string& name : names) std::ofstream(folder / name) << name;
  }
  std::filesystem::path folder;
};

TEST_F(DosNameScanTest, FindsWhatTheFullViewShows) {
  const std::vector<std::vector<std::string>> directories = {
      {"font.lcf"},
      {"Font.lcf", "font.lcf"},
      {"Font.lcf", "FONT.LCF", "font.lcf"},
      {"fontfile.lcf", "FONTFI~1.LCF", "other.lcf"},
      {"a long name.lcf", "A.LCF", "b.lcf"},
  };
  const std::vector<std::string> givens = {"font.lcf", "FONT.LCF", "FoNt.LcF", "a.lcf", "B.LCF", "other.lcf",
                                           "NONE.LCF", "fontfile.lcf"};
  for (const std::vector<std::string>& names : directories) {
    Fill(names);
    int error = 0;
    const std::optional<DosDirectoryView> view = DosDirectoryView::Read(folder.string(), error);
    ASSERT_TRUE(view);
    for (const std::string& given : givens) {
      SCOPED_TRACE(names.front() + " / " + given);
      // The scan is asked only for names that pass this check; the others are left out of the
      // comparison.
      if (!IsPlainShortName(given)) continue;
      const DosNameScan scan = ScanForShortName(folder.string(), given);
      ASSERT_TRUE(scan.listed);
      const DosDirectoryEntry* entry = view->Find(given);
      // Finding nothing must agree too: a null entry becomes an empty optional, as for NONE.LCF,
      // which none of the directories holds.
      EXPECT_EQ(scan.realName, entry != nullptr ? std::optional<std::string>(entry->realName) : std::nullopt);
    }
  }
}

TEST_F(DosNameScanTest, KernelSearchesAndOpensAgreeWithTheView) {
  Fill({"Font.lcf", "font.lcf", "font file.lcf"});
  DosKernel dos;
  dos.MapDrive('D', folder.string());
  DosFindData found;
  ASSERT_FALSE(dos.FindFirst("D:\\font.lcf", 0, found).carry);
  EXPECT_EQ(found.found.name, "FONT.LCF");
  EXPECT_TRUE(dos.FindNext(found).carry) << "one name, one file";
  const DosResult opened = dos.Open("D:\\FONT.LCF", 0);
  ASSERT_FALSE(opened.carry);
  char bytes[8] = {};
  // Both clashing files are 8 bytes long, so the count proves a full read but not which file was
  // opened; the content check below settles that.
  EXPECT_EQ(dos.Read(static_cast<uint16_t>(opened.value), bytes, 8).value, 8u);
  EXPECT_EQ(std::string(bytes, 8), "Font.lcf") << "the first in byte order owns the name";
  dos.Close(static_cast<uint16_t>(opened.value));
  EXPECT_FALSE(dos.FindFirst("D:\\FONTFI~1.LCF", 0, found).carry) << "an alias is still found";
  EXPECT_EQ(found.found.name, "FONTFI~1.LCF");
  EXPECT_TRUE(dos.FindFirst("D:\\NONE.LCF", 0, found).carry);
}

}  // namespace
}  // namespace tessalum
