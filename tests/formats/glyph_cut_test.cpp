// Cutting glyphs from images: what counts as blank (a blank character on a black background, so a
// coloured blank is part of the drawing), each glyph's own columns, the font's shared rows over the
// stored characters only, and an empty stored image.
#include "formats/glyph_cut.h"

#include <gtest/gtest.h>

namespace tessalum::test {
namespace {

void Put(FontStore& store, int index, int row, int column, uint16_t cell) {
  store.Image(index)[static_cast<std::size_t>(row * kImageColumns + column)] = cell;
}

TEST(GlyphCutTest, BlankMeansNothingShows) {
  struct Case {
    uint16_t cell;
    bool blank;
  };
  for (const Case& c : {Case{0x0000, true}, Case{0x0020, true}, Case{0x0720, true}, Case{0x00FF, true},
                        Case{0x8F20, true}, Case{0x1020, false}, Case{0x70FF, false}, Case{0x07CD, false},
                        Case{0x0001, false}})
    EXPECT_EQ(CellBlank(c.cell), c.blank) << std::hex << c.cell;
}

TEST(GlyphCutTest, GlyphsShareTheFontsRowsAndKeepTheirOwnColumns) {
  FontStore store;
  store.Flag(1) = -1;  // A: rows 3-5, columns 2-4
  Put(store, 1, 3, 2, 0x07C9);
  Put(store, 1, 5, 4, 0x07BC);
  store.Flag(2) = -1;  // B: row 7, one column, coloured blank
  Put(store, 2, 7, 9, 0x4020);
  store.Flag(3) = 0;  // C is not stored: its cells do not count
  Put(store, 3, 0, 0, 0x07DB);
  store.Flag(4) = -1;  // D is stored but empty

  EXPECT_EQ(FontRows(store), (Span{3, 7}));
  const std::optional<Glyph> a = CutGlyph(store, 1, FontRows(store));
  ASSERT_TRUE(a);
  EXPECT_EQ(a->width, 3);
  EXPECT_EQ(a->height, 5);
  EXPECT_EQ(a->At(0, 0), 0x07C9);
  EXPECT_EQ(a->At(2, 2), 0x07BC);
  EXPECT_EQ(a->At(4, 1), 0);
  EXPECT_EQ(CutGlyph(store, 2, FontRows(store))->At(4, 0), 0x4020);
  EXPECT_FALSE(CutGlyph(store, 3, FontRows(store)));
  const std::optional<Glyph> d = CutGlyph(store, 4, FontRows(store));
  ASSERT_TRUE(d);
  EXPECT_EQ(d->width, 0);
  EXPECT_TRUE(d->cells.empty());
  EXPECT_FALSE(CutGlyph(store, 79, FontRows(store)));
  EXPECT_TRUE(FontRows(FontStore{}).Empty());
}

TEST(GlyphCutTest, CharacterIndexes) {
  EXPECT_EQ(CharacterIndexOf(U'A'), 1);
  EXPECT_EQ(CharacterIndexOf(U'a'), 27);
  EXPECT_EQ(CharacterIndexOf(U'\\'), 78);
  for (char32_t other : {U' ', U'?', U'\0', U'\u00C4', U'\U0001F600'}) EXPECT_FALSE(CharacterIndexOf(other));
}

}  // namespace
}  // namespace tessalum::test
