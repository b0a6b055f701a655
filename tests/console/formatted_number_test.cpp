// Formatted number output: picture characters, rounding with carries, grouping, the floating
// dollar, asterisk fill, the explicit sign, exponents, overflow to the left of the field, the two
// attributes and templates without a field.
#include <gtest/gtest.h>

#include <string>

#include "console/formatted_number.h"
#include "console/screen_cells.h"
#include "platform/pc/memory_map.h"
#include "tests/console/screen_pattern.h"

namespace tessalum {
namespace {

constexpr int kRow = 10;
constexpr int kColumn = 20;

struct Case {
  const char* pictureTemplate;
  const char* number;
  int offset;  // where the shown cells start, relative to the template's first cell
  const char* shown;
};

TEST(PrintFormatted, LaysOutTheNumberByThePicture) {
  const Case cases[] = {
      {"A+##", " 9", 0, "A +9"},
      {"A+##", "-2", 0, "A -2"},
      {"A+##", " 12", 0, "A+12"},
      {"A+##", "-12", 0, "A-12"},
      {"A+##", " 0", 0, "A +0"},
      {"A+##", " 123", 0, "+123"},
      {"A##", " 5", 0, "A 5"},
      {"A##", "-5", 0, "A-5"},
      {"##.##", " 2.567", 0, " 2.57"},
      {"##.##", " 9.999", 0, "10.00"},
      {"#.##", " 9.999", -1, "10.00"},
      {"#.###", " .5", 0, "0.500"},
      {".##", " .5", 0, ".50"},
      {"$$###.##", " 1234.5", 0, "$1234.50"},
      {"**$##", " 5", 0, "***$5"},
      {"#,#######", " 1234567", 0, "1,234,567"},
      {"#,###,###", " 1234567", 0, "  1234567"},
      {"##.##", " 1.5E-03", 0, " 0.00"},
      {"#.###", " 1.5E-03", 0, "0.002"},
      // More rounding, carries and exponents.
      {"###", " 2.5", 0, "  3"},
      {"###", " 2.4", 0, "  2"},
      {"###", " 99.5", 0, "100"},
      {"##.#", " 1.25", 0, " 1.3"},
      {".##", " .996", -1, "1.00"},
      {"#.##", " .996", 0, "1.00"},
      {"#####", " 1.2D+03", 0, " 1200"},
      {"#####", " 5E+02", 0, "  500"},
      {"##.##", " 12.5E-01", 0, " 1.25"},
      {"##.##", " 3", 0, " 3.00"},
      {"##.##", "-3.456", 0, "-3.46"},
      {"##.##", "-.5", 0, "-0.50"},
      {"##.", " 7.6", 0, " 8."},
      // Grouping with one comma, the carry digit without a comma before it.
      {"#,######", " 999999.6", 0, "1000,000"},
      {"##,###", " 12345", 0, "12,345"},
      {"##,####.##", " 1234.5", 0, "  1,234.50"},
      // Fill, dollar and sign together.
      {"**##.##", " 2.5", 0, "***2.50"},
      {"**$#.##", "-2.5", 0, "*-$2.50"},
      {"+$$##", " 5", 0, "  +$5"},
      {"+##", "-7", 0, " -7"},
      // Literal text around the field; the first literal after it ends the field.
      {"Pay $$##.## now", " 4.5", 0, "Pay   $4.50 now"},
      {"x ## #", " 12", 0, "x 12 #"},
      {"$5 ##", " 12", 0, "$5 12"},
      {"a*b ##", " 3", 0, "a*b  3"},
      {", ###", " 3", 0, ",   3"},
      // Overflow runs over the literal text on the left.
      {"Value: ##", " 12345", 0, "Valu12345"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pictureTemplate << " with \"" << c.number << "\"");
    test::Rig rig;
    PrintFormatted(rig.console, c.number, c.pictureTemplate, 0x3E, 0x3F, 0, kRow, kColumn);
    const std::string shown = c.shown;
    EXPECT_EQ(rig.Text(kRow, kColumn + c.offset, static_cast<int>(shown.size())), shown);
  }
}

TEST(PrintFormatted, LiteralsTakeTheTextAttributeAndTheFieldTheNumberAttribute) {
  test::Rig rig;
  test::FillPattern(rig);
  PrintFormatted(rig.console, " 9", "A+## z", 0x3E, 0x3F, 0, kRow, kColumn);
  const uint8_t expected[] = {0x3E, 0x3F, 0x3F, 0x3F, 0x3E, 0x3E};
  for (int j = 0; j < 6; ++j) EXPECT_EQ(rig.Attr(kRow, kColumn + j), expected[j]) << j;
  EXPECT_EQ(rig.Text(kRow, kColumn, 6), "A +9 z");
  EXPECT_EQ(rig.Char(kRow, kColumn - 1), test::PatternChar(kRow, kColumn - 1));
  // Overflow cells are number cells.
  PrintFormatted(rig.console, " 123", "A+##", 0x3E, 0x3F, 0, kRow, kColumn);
  EXPECT_EQ(rig.Attr(kRow, kColumn), 0x3F);
}

TEST(PrintFormatted, EitherAttributeMayKeepTheCellsColours) {
  test::Rig rig;
  test::FillPattern(rig);
  PrintFormatted(rig.console, " 42", "N=###", KeepAttribute, -1, 0, kRow, kColumn);
  EXPECT_EQ(rig.Text(kRow, kColumn, 5), "N= 42");
  for (int j = 0; j < 5; ++j) EXPECT_EQ(rig.Attr(kRow, kColumn + j), test::PatternAttr(kRow, kColumn + j));
}

TEST(PrintFormatted, ATemplateWithoutAFieldWritesNothing) {
  for (const char* pictureTemplate : {"hello", "", "$ * , +", "total:"}) {
    test::Rig rig;
    test::FillPattern(rig);
    const test::ScreenMemory before = test::ScreenMemoryOf(rig);
    PrintFormatted(rig.console, " 5", pictureTemplate, 0x3E, 0x3F, 0, kRow, kColumn);
    EXPECT_EQ(test::ScreenMemoryOf(rig), before) << pictureTemplate;
  }
}

TEST(PrintFormatted, PageMinusOneIsTheActivePage) {
  test::Rig rig;
  rig.pc.memory.Poke(bda::kActivePage, 1);
  PrintFormatted(rig.console, " 7", "##", 0x3E, 0x3F, -1, 1, 1);
  EXPECT_EQ(rig.pc.memory.ScreenByte(4096 + 2), '7');
  PrintFormatted(rig.console, " 8", "##", 0x3E, 0x3F, 2, 1, 1);
  EXPECT_EQ(rig.pc.memory.ScreenByte(2 * 4096 + 2), '8');
  EXPECT_EQ(rig.Char(1, 2), ' ');
}

}  // namespace
}  // namespace tessalum
