// The filters of render and sheet: each on a small picture of box glyphs, half blocks and letters;
// a flop or flip twice and a left turn after a right one give the picture back; the glyphs without
// a mirror image are named; a list of names is read or refused; a border that would pass the bound
// of cells ends the filters.
#include "pictures/picture_filters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/code_page_437.h"
#include "platform/text/utf8.h"

namespace tessalum::test {
namespace {

// A picture of rows of UTF-8 text, each character its code page 437 glyph in light grey.
Glyph Picture(const std::vector<std::string>& rows) {
  Glyph picture;
  picture.height = static_cast<int>(rows.size());
  std::vector<std::u32string> decoded;
  for (const std::string& row : rows) {
    std::u32string text;
    DecodeUtf8(row, text);
    picture.width = std::max(picture.width, static_cast<int>(text.size()));
    decoded.push_back(text);
  }
  for (const std::u32string& row : decoded)
    for (int column = 0; column < picture.width; ++column) {
      const char32_t c = column < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(column)] : U' ';
      picture.cells.push_back(c == U' ' ? kBlankCell : static_cast<uint16_t>(0x0700 | UnicodeToCp437(c).value_or('?')));
    }
  return picture;
}

std::vector<std::string> Rows(const Glyph& picture) {
  std::vector<std::string> rows;
  for (int row = 0; row < picture.height; ++row) {
    std::string text;
    for (int column = 0; column < picture.width; ++column) AppendUtf8(Cp437ToUnicode(static_cast<uint8_t>(picture.At(row, column) & 0xFF)), text);
    rows.push_back(text);
  }
  return rows;
}

std::vector<PictureFilter> Filters(std::string_view list) {
  std::vector<PictureFilter> filters;
  EXPECT_EQ(ReadPictureFilters(list, filters), "");
  return filters;
}

const std::vector<std::string> kBox = {"╔═╕▌(", "╠═╡▀/", "╚─┘ b"};

TEST(PictureFiltersTest, EachFilterOnABoxOfGlyphs) {
  struct Case {
    const char* filters;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"flop", {")▐╒═╗", "\\▀╞═╣", "d └─╝"}},
      {"flip", {"╔─┐ p", "╠═╡▄\\", "╚═╛▌("}},
      {"180", {"q ┌─╗", "/▄╞═╣", ")▐╘═╝"}},
      {"right", {"╔╦╗", "│║║", "└╨╜", " ▐▀", "b\\("}},
      {"border", {"┌─────┐", "│╔═╕▌(│", "│╠═╡▀/│", "│╚─┘ b│", "└─────┘"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Rows(ApplyPictureFilters(Picture(kBox), Filters(c.filters)).picture), c.expected) << c.filters;
}

TEST(PictureFiltersTest, TurningBackGivesThePictureAgain) {
  const Glyph box = Picture({"╔═╦╕▌▄", "║░╫│▐█", "╚═╩┘▀ "});
  for (const char* filters : {"flop:flop", "flip:flip", "left:right", "right:left", "180:180", "left:left:left:left"}) {
    const FilteredPicture turned = ApplyPictureFilters(box, Filters(filters));
    EXPECT_EQ(turned.picture, box) << filters;
    EXPECT_TRUE(turned.withoutImage.empty()) << filters;
  }
}

TEST(PictureFiltersTest, CropAndTheGlyphsWithoutAnImage) {
  EXPECT_EQ(Rows(ApplyPictureFilters(Picture({"      ", "  Ab  ", "   c  ", ""}), Filters("crop")).picture),
            (std::vector<std::string>{"Ab", " c"}));
  const FilteredPicture flopped = ApplyPictureFilters(Picture({"RAb"}), Filters("flop"));
  EXPECT_EQ(Rows(flopped.picture), (std::vector<std::string>{"dAR"})) << "R stays, A is its own image";
  EXPECT_EQ(WithoutImageText(flopped.withoutImage), "code page 437 has no mirror image of: R");
  std::vector<PictureFilter> filters;
  EXPECT_EQ(ReadPictureFilters("crop:shine", filters),
            "unknown filter 'shine' (the filters: crop, flip, flop, 180, left, right, border)");
}

// The box is 5 x 3: one border makes 7 x 5 = 35 cells, two 9 x 7 = 63.
TEST(PictureFiltersTest, ABorderPastTheBoundEndsTheFilters) {
  struct Case {
    const char* filters;
    int64_t mostCells;
    bool tooLarge;
  };
  const std::vector<Case> cases = {
      {"border", 35, false},
      {"border", 34, true},
      {"border:border", 63, false},
      {"border:border", 62, true},
      {"left:border", 35, false},
      {"crop:border:crop:border", 63, false},
      {"flip:border:flop:border:flop", 62, true},
  };
  for (const Case& c : cases) {
    const FilteredPicture filtered = ApplyPictureFilters(Picture(kBox), Filters(c.filters), c.mostCells);
    EXPECT_EQ(filtered.tooLarge, c.tooLarge) << c.filters << " within " << c.mostCells;
    EXPECT_EQ(filtered.picture.cells.empty(), c.tooLarge) << c.filters << " within " << c.mostCells;
  }
}

}  // namespace
}  // namespace tessalum::test
