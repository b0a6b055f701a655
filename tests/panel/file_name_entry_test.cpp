// The file-name entry: typed names forced into BASE.LCF (letters upper-cased as typed, the field 9
// cells wide), blank entries keeping the old name, Esc accepting what was typed, and the name
// printed again with the blanks that wipe the rest of the entry.
#include "panel/file_name_entry.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/app_rig.h"

namespace tessalum {
namespace {

using test::AppRig;

constexpr int kNameRow = 19;
constexpr int kValueColumn = 49;
constexpr int kShownWidth = 24;  // the longest name (12) and the 12 blanks behind it

struct NameCase {
  const char* name;
  const char* keys;
  const char* fileName;  // currentFileName afterwards
};

void PrintTo(const NameCase& c, std::ostream* out) { *out << c.name; }

class FileNameEntryTest : public testing::TestWithParam<NameCase> {};

TEST_P(FileNameEntryTest, NormalisesAndShowsTheName) {
  const NameCase& c = GetParam();
  AppRig app;
  app.Start();
  app.Type(c.keys);
  EnterFileName(app.program);

  const std::string fileName = c.fileName;
  EXPECT_EQ(app.program.file.currentFileName, fileName);
  std::string shown = fileName;
  shown.resize(kShownWidth, ' ');
  EXPECT_EQ(app.Text(kNameRow, kValueColumn, kShownWidth), shown);
  for (int column = kValueColumn; column <= 75; ++column)
    EXPECT_EQ(app.Attr(kNameRow, column), 0x30) << column;
  EXPECT_EQ(app.Text(kNameRow, 37, 12), "File name : ");
  EXPECT_EQ(app.Char(kNameRow, 76), 186) << "the frame stays";
  EXPECT_EQ(app.Text(18, 49, 4), "C:\\ ") << "the path above is untouched";
}

INSTANTIATE_TEST_SUITE_P(
    Names, FileNameEntryTest,
    testing::Values(NameCase{"LowerCaseTyped", "font\r", "FONT.LCF"},
                    NameCase{"ExtensionReplaced", "MYFONT.TX\r", "MYFONT.LCF"},
                    // The ninth character fills the field and ends the editing by itself.
                    NameCase{"NineCharactersFillTheField", "ABCDEFGHI", "ABCDEFGH.LCF"},
                    NameCase{"EmptyBase", ".X\r", ".LCF"},
                    NameCase{"SeveralDots", "A.B.C\r", "A.LCF"},
                    NameCase{"EscAfterTyping", "name\x1b", "NAME.LCF"},
                    NameCase{"Blank", "\r", "UNTITLED.LCF"},
                    NameCase{"BlankLeftWithEsc", "\x1b", "UNTITLED.LCF"}),
    [](const testing::TestParamInfo<NameCase>& info) { return info.param.name; });

TEST(FileNameEntryTest, BlankEntryAfterAShortNameShowsItAgain) {
  AppRig app;
  app.Start();
  app.Type("ab\r");
  EnterFileName(app.program);
  app.Type("\r");
  EnterFileName(app.program);
  EXPECT_EQ(app.program.file.currentFileName, "AB.LCF");
  EXPECT_EQ(app.Text(kNameRow, kValueColumn, kShownWidth), "AB.LCF" + std::string(18, ' '));
}

}  // namespace
}  // namespace tessalum
