// DOS names of Linux files: 8.3 validity, the short form DOS makes of a given name, aliases, and the
// names a directory's entries are shown under, clashes and all.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dos/dos_directory_view.h"
#include "platform/dos/dos_name_rules.h"

namespace tessalum {
namespace {

TEST(DosNames, ShortNameValidity) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"FONT.LCF", true}, {"font.lcf", true}, {"A", true}, {"ABCDEFGH.ABC", true}, {"RIVI-VAZ.MAN", true}, {"{X}~1.$$$", true}, {"ABCDEFGHI", false}, {"A.ABCD", false}, {"A.B.C", false}, {".LCF", false}, {"A.", false}, {"MY FONT", false}, {"A+B", false}, {"A[1]", false}, {"caf\xC3\xA9", false}, {"CON", false}, {"nul.txt", false}, {"COM1", false}, {"COM10", true}, {"", false}};
  for (const auto& [name, valid] : cases) EXPECT_EQ(IsDosShortName(name), valid) << name;
}

TEST(DosNames, ShortFormDosMakesOfAGivenName) {
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
      {"font.lcf", "FONT.LCF"}, {"LONGFILENAME.TEXT", "LONGFILE.TEX"}, {"A.", "A"}, {"x", "X"}, {"A.B.C", std::nullopt}, {".LCF", std::nullopt}, {"A B", std::nullopt}, {"PRN.TXT", std::nullopt}, {"A*.TXT", std::nullopt}};
  for (const auto& [given, shortForm] : cases) EXPECT_EQ(DosShortFormOf(given), shortForm) << given;
}

TEST(DosNames, AliasOfAName) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Long File Name.text", "LONGFI~1.TEX"}, {".bashrc", "BASHRC~1"}, {"my.archive.tar.gz", "MYARCH~1.GZ"}, {"a+b=c.txt", "A_B_C~1.TXT"}, {"caf\xC3\xA9.txt", "CAF__~1.TXT"}, {"...", "_~1"}, {"x.verylongext", "X~1.VER"}};
  for (const auto& [name, alias] : cases) {
    EXPECT_EQ(DosAliasWithNumber(DosAliasPartsOf(name), 1), alias) << name;
  }
  EXPECT_EQ(DosAliasWithNumber(DosAliasPartsOf("Long File Name.text"), 12), "LONGF~12.TEX");
}

std::vector<std::pair<std::string, std::string>> Shown(const std::vector<std::string>& realNames) {
  std::vector<std::pair<std::string, std::string>> shown;
  const DosDirectoryView view(realNames);
  for (const DosDirectoryEntry& entry : view.Entries()) {
    shown.emplace_back(entry.realName, entry.dosName);
  }
  return shown;
}

TEST(DosDirectoryView, NamesAliasesAndClashes) {
  const std::vector<std::string> names = {
      "readme.txt", "README.TXT", "Readme.Txt",        // one upper-case form: the upper-case one owns it
      "Long File Name.text", "Long File Name 2.text",  // aliases in byte order
      "LONGFI~1.TEX",                                  // a real name an alias must avoid
      "notes", ".profile"};
  const auto shown = Shown(names);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {".profile", "PROFIL~1"},
      {"LONGFI~1.TEX", "LONGFI~1.TEX"},
      {"Long File Name 2.text", "LONGFI~2.TEX"},
      {"Long File Name.text", "LONGFI~3.TEX"},
      {"README.TXT", "README.TXT"},
      {"Readme.Txt", "README~1.TXT"},
      {"notes", "NOTES"},
      {"readme.txt", "README~2.TXT"},
  };
  EXPECT_EQ(shown, expected);
}

// A directory that remembers its aliases: a name keeps the alias it was first shown under when
// entries that sort before it appear or vanish; new entries take the first free aliases.
TEST(DosDirectoryView, RememberedAliasesStayWithTheirNames) {
  DosAliasMemory memory;
  auto shownWith = [&memory](std::vector<std::string> names) {
    std::vector<std::pair<std::string, std::string>> shown;
    const DosDirectoryView view(std::move(names), &memory);
    for (const DosDirectoryEntry& entry : view.Entries()) shown.emplace_back(entry.realName, entry.dosName);
    return shown;
  };
  EXPECT_EQ(shownWith({"Long File Name.text", "FONT.LCF"}),
            (std::vector<std::pair<std::string, std::string>>{
                {"FONT.LCF", "FONT.LCF"}, {"Long File Name.text", "LONGFI~1.TEX"}}));
  EXPECT_EQ(shownWith({"Long File A.text", "Long File Name.text", "FONT.LCF"}),
            (std::vector<std::pair<std::string, std::string>>{{"FONT.LCF", "FONT.LCF"},
                                                              {"Long File A.text", "LONGFI~2.TEX"},
                                                              {"Long File Name.text", "LONGFI~1.TEX"}}));
  // A real file that takes the remembered alias as its own name wins it; the name moves on.
  EXPECT_EQ(shownWith({"Long File Name.text", "LONGFI~1.TEX"}),
            (std::vector<std::pair<std::string, std::string>>{{"LONGFI~1.TEX", "LONGFI~1.TEX"},
                                                              {"Long File Name.text", "LONGFI~2.TEX"}}));
  // Without a memory the numbers follow byte order.
  EXPECT_EQ(Shown({"Long File A.text", "Long File Name.text"})[1].second, "LONGFI~2.TEX");
}

// The same directory always shows the same names, whatever order the listing came in.
TEST(DosDirectoryView, StableWhateverTheListingOrder) {
  std::vector<std::string> names = {"b file.txt", "a file.txt", "c file.txt", "A FILE.TXT", "x.lcf"};
  const auto first = Shown(names);
  std::reverse(names.begin(), names.end());
  EXPECT_EQ(Shown(names), first);
  std::rotate(names.begin(), names.begin() + 2, names.end());
  EXPECT_EQ(Shown(names), first);
}

}  // namespace
}  // namespace tessalum
