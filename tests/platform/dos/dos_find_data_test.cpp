// Directory searches report each kind of entry with the attributes, size and time of the file as it
// is when the program asks (never a size kept from an earlier search), skip entries that went away
// after the folder was read, and look at no file while they only count or name the entries.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dos/dos_codes.h"
#include "platform/dos/dos_kernel.h"
#include "platform/dos/dos_time.h"
#include "tests/support/temp_folder.h"

namespace tessalum {
namespace {

class DosFindDataTest : public ::testing::Test {
 protected:
  DosFindDataTest() { dos.MapDrive('D', folder.string()); }
  void Put(const std::string& name, const std::string& bytes) { std::ofstream(folder / name) << bytes; }
  // Every name a search reports, in order.
  std::vector<std::string> Names(const char* pattern, uint16_t attributes = 0) {
    std::vector<std::string> names;
    DosFindData found;
    for (DosResult r = dos.FindFirst(pattern, attributes, found); !r.carry; r = dos.FindNext(found)) {
      names.push_back(found.FoundName());
    }
    return names;
  }
  test::TempFolder temp;
  const std::filesystem::path folder = temp.Path();
  DosKernel dos;
};

// Each kind of entry, found by its own name and by a wildcard search, with the attributes as asked.
TEST_F(DosFindDataTest, EachKindOfEntryReportsItsAttributes) {
  Put("PLAIN.TXT", "plain");
  Put("LOCKED.TXT", "locked");
  std::filesystem::permissions(folder / "LOCKED.TXT", std::filesystem::perms::owner_read);
  Put(".hidden", "h");
  std::filesystem::create_directory(folder / "SUB");
  std::filesystem::create_symlink("PLAIN.TXT", folder / "LINK.TXT");
  std::filesystem::create_directory_symlink("SUB", folder / "DIRLINK");
  std::filesystem::create_symlink("NOWHERE", folder / "DANGLING.TXT");
  ASSERT_EQ(mkfifo((folder / "PIPE").c_str(), 0600), 0);
  struct Case {
    const char* name;
    uint16_t asked;
    bool reported;
    uint16_t attributes;
  };
  const std::vector<Case> cases = {
      {"PLAIN.TXT", 0, true, dos_attr::kArchive},
      {"LOCKED.TXT", 0, true, dos_attr::kArchive | dos_attr::kReadOnly},
      {"HIDDEN~1", 0, false, 0},
      {"HIDDEN~1", dos_attr::kHidden, true, dos_attr::kArchive | dos_attr::kHidden},
      {"SUB", 0, false, 0},
      {"SUB", dos_attr::kDirectory, true, dos_attr::kDirectory},
      {"LINK.TXT", 0, true, dos_attr::kArchive},
      {"DIRLINK", 0, false, 0},
      {"DIRLINK", dos_attr::kDirectory, true, dos_attr::kDirectory},
      {"DANGLING.TXT", dos_attr::kHidden, false, 0},
      {"PIPE", dos_attr::kHidden | dos_attr::kDirectory, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " asked " + std::to_string(c.asked));
    const std::string path = std::string("D:\\") + c.name;
    DosFindData found;
    ASSERT_EQ(dos.FindFirst(path.c_str(), c.asked, found).carry, !c.reported);
    const std::vector<std::string> listed = Names("D:\\*.*", c.asked);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), c.name), c.reported ? 1 : 0);
    if (!c.reported) continue;
    EXPECT_EQ(found.FoundName(), c.name);
    EXPECT_EQ(found.Found().attributes, c.attributes);
    DosFindData searched;
    ASSERT_FALSE(dos.FindFirst("D:\\*.*", c.asked, searched).carry);
    while (searched.FoundName() != c.name) ASSERT_FALSE(dos.FindNext(searched).carry);
    EXPECT_EQ(searched.Found().attributes, c.attributes) << "the same through the wildcard search";
  }
  EXPECT_EQ(Names("D:\\*.*", dos_attr::kHidden | dos_attr::kDirectory),
            (std::vector<std::string>{"DIRLINK", "HIDDEN~1", "LINK.TXT", "LOCKED.TXT", "PLAIN.TXT", "SUB"}))
      << "in order of DOS names";
}

// A file written in place between two searches (its folder unchanged, so its listing is kept)
// shows its new size and time; so does one written after the search reported it, before the
// program looked.
TEST_F(DosFindDataTest, SizeAndTimeAreTheFilesAsItIsNow) {
  Put("A.TXT", "1");
  Put("B.TXT", "22");
  DosFindData found;
  ASSERT_FALSE(dos.FindFirst("D:\\*.TXT", 0, found).carry);
  EXPECT_EQ(found.Found().size, 1u);
  const uint64_t reads = dos.FolderReads();
  Put("A.TXT", "12345");
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 400);
  std::filesystem::last_write_time(folder / "A.TXT", old);
  ASSERT_FALSE(dos.FindFirst("D:\\*.TXT", 0, found).carry);
  Put("B.TXT", "4444");
  ASSERT_FALSE(dos.FindNext(found).carry);
  Put("B.TXT", "333");
  EXPECT_EQ(found.Found().size, 3u) << "as the program looks";
  EXPECT_EQ(found.Found().size, 3u) << "and the same on a second look";
  ASSERT_FALSE(dos.FindFirst("D:\\*.TXT", 0, found).carry);
  EXPECT_EQ(found.Found().size, 5u);
  struct stat info {};
  ASSERT_EQ(stat((folder / "A.TXT").c_str(), &info), 0);
  EXPECT_EQ(found.Found().stamp, DosFileTimeFromUnix(info.st_mtime));
  EXPECT_EQ(dos.FolderReads(), reads) << "the listing was kept, the files looked at again";
}

// Entries deleted or replaced from outside after the folder was read are not reported; a file that
// goes between the report and the look shows as empty.
TEST_F(DosFindDataTest, EntriesGoneSinceTheReadAreSkipped) {
  for (const char* name : {"A.TXT", "B.TXT", "C.TXT", "D.TXT", "E.TXT"}) Put(name, name);
  DosFindData found;
  ASSERT_FALSE(dos.FindFirst("D:\\*.TXT", 0, found).carry);
  EXPECT_EQ(found.FoundName(), "A.TXT");
  std::filesystem::remove(folder / "B.TXT");
  std::filesystem::remove(folder / "C.TXT");
  std::filesystem::create_directory(folder / "C.TXT");
  ASSERT_FALSE(dos.FindNext(found).carry);
  EXPECT_EQ(found.FoundName(), "D.TXT") << "B gone, C now a folder";
  std::filesystem::remove(folder / "D.TXT");
  EXPECT_EQ(found.Found().size, 0u);
  ASSERT_FALSE(dos.FindNext(found).carry);
  EXPECT_EQ(found.FoundName(), "E.TXT");
  EXPECT_EQ(found.Found().size, 5u);
  EXPECT_EQ(dos.FindNext(found).value, dos_code::kNoMoreFiles);
  std::filesystem::remove(folder / "A.TXT");
  EXPECT_EQ(Names("D:\\*.TXT"), std::vector<std::string>{"E.TXT"}) << "a search started after the deletions";
  EXPECT_TRUE(dos.FindFirst("D:\\A.TXT", 0, found).carry);
}

// Counting and naming the entries of an unchanged folder looks at none of its files; the program's
// look at the entry reported looks at that one file once.
TEST_F(DosFindDataTest, CountingAndNamingLookAtNoFile) {
  for (int i = 0; i < 500; ++i) Put("F" + std::to_string(1000 + i) + ".LCF", "x");
  Put("other.txt", "x");
  DosFindData found;
  ASSERT_FALSE(dos.FindFirst("D:\\*.LCF", 0, found).carry);
  int count = 1;
  while (!dos.FindNext(found).carry) ++count;
  EXPECT_EQ(count, 500);
  ASSERT_FALSE(dos.FindFirst("D:\\*.LCF", 0, found).carry);
  for (int i = 0; i < 250; ++i) ASSERT_FALSE(dos.FindNext(found).carry);
  EXPECT_EQ(found.FoundName(), "F1250.LCF");
  EXPECT_EQ(found.FileLookups(), 0u);
  EXPECT_EQ(found.Found().size, 1u);
  EXPECT_EQ(found.Found().attributes, dos_attr::kArchive);
  EXPECT_EQ(found.FileLookups(), 1u);
}

}  // namespace
}  // namespace tessalum
