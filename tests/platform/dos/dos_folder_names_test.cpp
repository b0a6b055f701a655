// The DOS names a folder keeps, changed entry by entry, give after every change the kernel makes
// the names a whole new view with the old names remembered gives (clashes of case, an alias that
// comes to be a real name, owners that go and come back); a folder is read once and again only
// after a change from outside, its aliases kept; the kernel's searches, opens and renames agree.

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dos/dos_directory_view.h"
#include "platform/dos/dos_folder_names.h"
#include "platform/dos/dos_kernel.h"
#include "tests/support/temp_folder.h"

namespace tessalum {
namespace {

class DosFolderNamesTest : public ::testing::Test {
 protected:
  void Put(const std::string& name) { std::ofstream(folder / name) << name; }
  std::vector<std::string> Listed() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }
  test::TempFolder temp;
  const std::filesystem::path folder = temp.Path();
};

// Each step removes and adds names on the disk and tells the kept names; a whole new view with the
// names shown before remembered must agree with them after every step.
TEST_F(DosFolderNamesTest, ChangesGiveTheNamesAWholeNewViewGives) {
  struct Step {
    std::vector<std::string> removed;
    std::vector<std::string> added;
  };
  const std::vector<std::string> start = {"font.lcf", "longnames.txt", "longnames.doc", "a long name.lcf", "B.LCF"};
  const std::vector<Step> steps = {
      {{}, {"FONT.LCF"}},                      // the upper-case one takes the name, font.lcf an alias
      {{}, {"Font.lcf", "longnamed.txt"}},     // another case and another alias of the same stem
      {{"FONT.LCF"}, {}},                      // the owner goes: the first in byte order takes over
      {{}, {"LONGNA~2.TXT"}},                  // a real name that an alias showed as
      {{"longnames.txt"}, {"longnames.txt"}},  // gone and back: the first free alias
      {{"LONGNA~2.TXT", "B.LCF"}, {"b.lcf", "FONT~1.LCF"}},
      {{"font.lcf", "Font.lcf"}, {"FONT.LCF", "c.lcf"}},
  };
  for (const std::string& name : start) Put(name);
  int error = 0;
  DosAliasMemory kept;
  std::optional<DosFolderNames> names = DosFolderNames::Read(folder.string(), error, kept);
  ASSERT_TRUE(names);
  DosAliasMemory memory;
  DosDirectoryView(Listed(), &memory);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    for (const std::string& name : steps[i].removed) std::filesystem::remove(folder / name);
    for (const std::string& name : steps[i].added) Put(name);
    // One entry at a time, as the kernel's creates, renames and deletes change it.
    for (std::size_t k = 0; k < std::max(steps[i].removed.size(), steps[i].added.size()); ++k) {
      names->Change(k < steps[i].removed.size() ? &steps[i].removed[k] : nullptr,
                    k < steps[i].added.size() ? &steps[i].added[k] : nullptr, kept);
    }
    const DosDirectoryView view(Listed(), &memory);
    std::map<std::string, std::string, std::less<>> expected;
    for (const DosDirectoryEntry& entry : view.Entries()) expected.emplace(entry.realName, entry.dosName);
    EXPECT_EQ(names->DosNames(), expected);
    EXPECT_EQ(kept, memory) << "the aliases remembered for a later listing";
    for (const auto& [real, dosName] : expected) {
      const std::string* found = names->Find(dosName);
      ASSERT_NE(found, nullptr) << dosName;
      EXPECT_EQ(*found, real) << dosName;
    }
  }
}

TEST_F(DosFolderNamesTest, FindsByDosNameRealNameOrShortForm) {
  for (const char* name : {"Font File.lcf", "font.LCF", "FONT.LCF", "verylongname.txt"}) Put(name);
  int error = 0;
  DosAliasMemory memory;
  std::optional<DosFolderNames> names = DosFolderNames::Read(folder.string(), error, memory);
  ASSERT_TRUE(names);
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"FONT.LCF", "FONT.LCF"}, {"font.lcf", "FONT.LCF"}, {"FONT~1.LCF", "font.LCF"}, {"FONTFI~1.LCF", "Font File.lcf"}, {"font file.LCF", "Font File.lcf"}, {"FONT FILE.lcf", "Font File.lcf"}, {"VERYLONGNAME.TXT", "verylongname.txt"}, {"VERYLO~1.TXT", "verylongname.txt"}};
  for (const auto& [given, real] : cases) {
    const std::string* found = names->Find(given);
    ASSERT_NE(found, nullptr) << given;
    EXPECT_EQ(*found, real) << given;
  }
  EXPECT_EQ(names->Find("NOSUCH.LCF"), nullptr);
}

TEST_F(DosFolderNamesTest, ReadAgainOnlyAfterAChangeFromOutsideWithAliasesKept) {
  Put("longnames.txt");
  DosKernel dos;
  dos.MapDrive('D', folder.string());
  DosFindData found;
  const uint64_t reads = dos.FolderReads();
  ASSERT_FALSE(dos.FindFirst("D:\\*.TXT", 0, found).carry);
  EXPECT_EQ(found.Found().name, "LONGNA~1.TXT");
  ASSERT_FALSE(dos.FindFirst("D:\\LONGNA~1.TXT", 0, found).carry);
  EXPECT_EQ(dos.FolderReads() - reads, 1u);
  Put("longnames.doc");
  Put("Other.txt");
  Put("longnamer.txt");  // before longnames.txt in byte order, yet it cannot take its alias
  ASSERT_FALSE(dos.FindFirst("D:\\OTHER.TXT", 0, found).carry);
  EXPECT_EQ(dos.FolderReads() - reads, 2u);
  ASSERT_FALSE(dos.FindFirst("D:\\LONGNA~1.TXT", 0, found).carry);
  const DosResult opened = dos.Open("D:\\LONGNA~1.TXT", 0);
  ASSERT_FALSE(opened.carry);
  char bytes[13] = {};
  EXPECT_EQ(dos.Read(static_cast<uint16_t>(opened.value), bytes, 13).value, 13u);
  EXPECT_EQ(std::string(bytes, 13), "longnames.txt") << "a name shown keeps its alias";
  dos.Close(static_cast<uint16_t>(opened.value));
}

TEST_F(DosFolderNamesTest, KernelSearchesOpensAndRenamesAgreeWithTheNames) {
  Put("Font.lcf");
  Put("font.lcf");
  Put("font file.lcf");
  DosKernel dos;
  dos.MapDrive('D', folder.string());
  DosFindData found;
  ASSERT_FALSE(dos.FindFirst("D:\\font.lcf", 0, found).carry);
  EXPECT_EQ(found.Found().name, "FONT.LCF");
  EXPECT_TRUE(dos.FindNext(found).carry) << "one name, one file";
  const DosResult opened = dos.Open("D:\\FONT.LCF", 0);
  ASSERT_FALSE(opened.carry);
  char bytes[8] = {};
  EXPECT_EQ(dos.Read(static_cast<uint16_t>(opened.value), bytes, 8).value, 8u);
  EXPECT_EQ(std::string(bytes, 8), "Font.lcf") << "the first in byte order owns the name";
  dos.Close(static_cast<uint16_t>(opened.value));
  EXPECT_FALSE(dos.FindFirst("D:\\FONTFI~1.LCF", 0, found).carry) << "an alias is still found";
  EXPECT_EQ(found.Found().name, "FONTFI~1.LCF");
  EXPECT_TRUE(dos.FindFirst("D:\\NONE.LCF", 0, found).carry);

  const uint64_t reads = dos.FolderReads();
  ASSERT_FALSE(dos.Rename("D:\\FONTFI~1.LCF", "D:\\NEW.LCF").carry);
  ASSERT_FALSE(dos.Delete("D:\\FONT.LCF").carry);
  ASSERT_FALSE(dos.FindFirst("D:\\*.LCF", 0, found).carry);
  std::vector<std::string> shown = {found.Found().name};
  while (!dos.FindNext(found).carry) shown.push_back(found.Found().name);
  EXPECT_EQ(shown, (std::vector<std::string>{"FONT.LCF", "NEW.LCF"})) << "font.lcf owns the name now";
  EXPECT_EQ(dos.FolderReads(), reads) << "the kernel's own changes need no new listing";
  EXPECT_TRUE(std::filesystem::exists(folder / "NEW.LCF"));
  EXPECT_TRUE(std::filesystem::exists(folder / "font.lcf"));
}

// In a folder not read yet, an 8.3 name none of whose forms is there names nothing without a read:
// searches, creates and opens of new names beside many files read no folder. A name found in lower
// case, an alias and a wildcard search read it; an entry whose name mixes the cases is found by its
// DOS name once the folder has been read.
TEST_F(DosFolderNamesTest, ANameWithNoFormThereIsMissingWithoutARead) {
  for (int i = 0; i < 200; ++i) Put("F" + std::to_string(i) + ".LCF");
  Put("Mixed.lcf");
  Put("lower.lcf");
  DosKernel dos;
  dos.MapDrive('D', folder.string());
  DosFindData found;
  const uint64_t reads = dos.FolderReads();
  EXPECT_TRUE(dos.FindFirst("D:\\NEW.LCF", 0, found).carry);
  const DosResult created = dos.Create("D:\\new.lcf", 0);
  ASSERT_FALSE(created.carry);
  dos.Close(static_cast<uint16_t>(created.value));
  EXPECT_TRUE(std::filesystem::exists(folder / "NEW.LCF"));
  const DosResult opened = dos.Open("D:\\new.lcf", 0);
  ASSERT_FALSE(opened.carry) << "the upper-case entry owns its name";
  dos.Close(static_cast<uint16_t>(opened.value));
  EXPECT_TRUE(dos.FindFirst("D:\\MIXED.LCF", 0, found).carry) << "not looked for in a folder not read";
  EXPECT_EQ(dos.FolderReads(), reads);

  ASSERT_FALSE(dos.FindFirst("D:\\LOWER.LCF", 0, found).carry);
  EXPECT_EQ(found.Found().name, "LOWER.LCF");
  EXPECT_EQ(dos.FolderReads() - reads, 1u) << "a form that is there: the folder says whose name it is";
  ASSERT_FALSE(dos.FindFirst("D:\\MIXED.LCF", 0, found).carry) << "the folder read, its names are kept";
  EXPECT_EQ(found.Found().name, "MIXED.LCF");
  EXPECT_EQ(dos.FolderReads() - reads, 1u);
}

}  // namespace
}  // namespace tessalum
