// Laying a preview text out: glyphs side by side with the font's spacing, a space and a character
// the font lacks as a blank gap of the space's width, a glyph that would cross the right edge on a
// new line of glyphs, and what falls below the block left out.
#include "preview/preview_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessalum {
namespace {

// A glyph of width x height cells, every one the character in 0x07.
Glyph Block(int width, int height, uint8_t character) {
  return {width, height, std::vector<uint16_t>(static_cast<std::size_t>(width * height), 0x0700 | character)};
}

GlyphFont Font() {
  GlyphFont font;
  font.height = 2;
  font.glyphs.emplace(U'A', Block(3, 2, 'a'));
  font.glyphs.emplace(U'B', Block(2, 2, 'b'));
  return font;  // no letter spacing, no space of its own: spacing 1, space as wide as B
}

// Each row of the block as text, a blank cell as '.'.
std::vector<std::string> Rows(const CellBlock& block) {
  std::vector<std::string> rows;
  for (int row = 0; row < block.rows; ++row) {
    std::string text;
    for (int column = 0; column < block.columns; ++column) {
      const uint16_t cell = block.cells[static_cast<std::size_t>(row * block.columns + column)];
      text += cell == kBlankCell ? '.' : static_cast<char>(cell & 0xFF);
    }
    rows.push_back(text);
  }
  return rows;
}

TEST(LayOutPreview, PlacesGlyphsGapsAndLines) {
  struct Case {
    const char* name;
    GlyphFont font;
    std::string text;
    int rows, columns;
    std::vector<std::string> expected;
  };
  GlyphFont spaced = Font();
  spaced.letterSpacing = 0;
  spaced.spaceWidth = 1;
  const Case cases[] = {
      {"spacing 1 between letters", Font(), "AB", 2, 8, {"aaa.bb..", "aaa.bb.."}},
      {"a space is as wide as the narrowest glyph", Font(), "A B", 2, 10, {"aaa....bb.", "aaa....bb."}},
      {"a character not stored is a gap too", Font(), "AzB", 2, 10, {"aaa....bb.", "aaa....bb."}},
      {"the font's own spacing and space", spaced, "A BA", 2, 10, {"aaa.bbaaa.", "aaa.bbaaa."}},
      {"a glyph crossing the edge starts a new line", Font(), "ABA", 4, 7, {"aaa.bb.", "aaa.bb.", "aaa....", "aaa...."}},
      {"lines below the block are left out", Font(), "AAA", 2, 5, {"aaa..", "aaa.."}},
      {"an empty text leaves the block blank", Font(), "", 1, 3, {"..."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CellBlock block = LayOutPreview(c.font, c.text, c.rows, c.columns);
    EXPECT_EQ(Rows(block), c.expected);
  }
}

TEST(LayOutPreview, KeepsEachCellsColours) {
  GlyphFont font;
  font.height = 1;
  font.glyphs.emplace(U'A', Glyph{2, 1, {0x4F20, 0x1EDB}});  // a blank on red, a block in yellow on blue
  const CellBlock block = LayOutPreview(font, "A", 1, 3);
  EXPECT_EQ(block.cells, (std::vector<uint16_t>{0x4F20, 0x1EDB, kBlankCell}));
}

}  // namespace
}  // namespace tessalum
