// Font file names: the base before the first ".", cut to 8 characters, always followed by ".LCF".
#include "panel/font_file_name.h"

#include <gtest/gtest.h>

#include "panel/help_file_path.h"

namespace tessalum {
namespace {

// Each typed name in the table runs as a separate test through NormaliseFontFileName, and a plain
// test compares the paths HelpFilePath builds for several start-up directories.
struct NameCase {
  const char* typed;
  const char* normalised;
};

class NormaliseFontFileNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(NormaliseFontFileNameTest, ForcesBaseDotLcf) {
  EXPECT_EQ(NormaliseFontFileName(GetParam().typed), GetParam().normalised);
}

INSTANTIATE_TEST_SUITE_P(
    Names, NormaliseFontFileNameTest,
    testing::Values(NameCase{"UNTITLED", "UNTITLED.LCF"}, NameCase{"FONT", "FONT.LCF"},
                    NameCase{"MYFONT.TX", "MYFONT.LCF"}, NameCase{"ABCDEFGHI", "ABCDEFGH.LCF"},
                    NameCase{"ABCDEFGHIJ.TXT", "ABCDEFGH.LCF"}, NameCase{".X", ".LCF"},
                    NameCase{"A.B.C", "A.LCF"}, NameCase{"BANNER.LCF", "BANNER.LCF"},
                    NameCase{"", ".LCF"}),
    [](const testing::TestParamInfo<NameCase>& info) {
      // GoogleTest allows only letters, digits and underscores in these names and needs them
      // unique, so a dot is spelled out: "A.B.C" becomes TypedADotBDotC. An empty entry adds
      // nothing to the prefix and is named Empty.
      std::string name = "Typed";
      for (const char* c = info.param.typed; *c != '\0'; ++c) name += *c == '.' ? std::string("Dot") : std::string(1, *c);
      return name == "Typed" ? std::string("Empty") : name;
    });

TEST(HelpFilePathTest, LiesInTheStartUpDirectory) {
  // A root already ends in a backslash, so no second one may appear; the other directories need
  // one added.
  EXPECT_EQ(HelpFilePath("C:\\"), "C:\\TESSHELP.TXT");
  EXPECT_EQ(HelpFilePath("C:\\FONTS"), "C:\\FONTS\\TESSHELP.TXT");
  EXPECT_EQ(HelpFilePath("D:\\A\\B"), "D:\\A\\B\\TESSHELP.TXT");
  // A drive whose directory could not be read.
  EXPECT_EQ(HelpFilePath("C:"), "C:\\TESSHELP.TXT");
}

}  // namespace
}  // namespace tessalum
