// Pictures drawn as PNG images: decoded again, each is its cells' size in VGA glyphs (8 or 9 pixels
// by 16) and shows the VGA colours of its cells; an empty or oversized picture is refused.
#include "pictures/png_picture.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/support/decoded_png.h"

namespace tessalum::test {
namespace {

constexpr Rgb8 kBlack{0, 0, 0};
constexpr Rgb8 kBlue{0, 0, 0xAA};
constexpr Rgb8 kYellow{0xFF, 0xFF, 0x55};
constexpr Rgb8 kRed{0xAA, 0, 0};

Glyph Picture(int width, int height) {
  return Glyph{width, height, std::vector<uint16_t>(static_cast<std::size_t>(width * height), kBlankCell)};
}

void Put(Glyph& picture, int row, int column, uint8_t code, uint8_t attribute) {
  picture.cells[static_cast<std::size_t>(row * picture.width + column)] = static_cast<uint16_t>(attribute << 8 | code);
}

DecodedPng Drawn(const Glyph& picture, int cellWidth) {
  const PngPicture png = PngOfPicture(picture, cellWidth);
  EXPECT_EQ(png.problem, "");
  return DecodePng(std::string(png.bytes.begin(), png.bytes.end()));
}

TEST(PngPictureTest, CellsBecomeVgaGlyphsInTheirColours) {
  Glyph picture = Picture(3, 2);
  Put(picture, 0, 0, 0xDB, 0x1E);  // a full block: every pixel yellow
  Put(picture, 1, 2, ' ', 0x40);   // a blank on red: every pixel red
  for (int cellWidth : {8, 9}) {
    const DecodedPng image = Drawn(picture, cellWidth);
    ASSERT_EQ(image.problem, "");
    EXPECT_EQ(image.width, 3 * cellWidth);
    EXPECT_EQ(image.height, 2 * 16);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < cellWidth; ++x) {
        EXPECT_EQ(image.At(x, y), kYellow) << x << "," << y;
        EXPECT_EQ(image.At(2 * cellWidth + x, 16 + y), kRed) << x << "," << y;
        EXPECT_EQ(image.At(cellWidth + x, y), kBlack) << x << "," << y;  // the blank cell
      }
  }
}

TEST(PngPictureTest, BlinkBitIsNotABrightBackground) {
  Glyph picture = Picture(1, 1);
  Put(picture, 0, 0, ' ', 0x91);  // blinking, on blue
  const DecodedPng image = Drawn(picture, 8);
  ASSERT_EQ(image.problem, "");
  EXPECT_EQ(image.At(3, 3), kBlue);
}

TEST(PngPictureTest, NinthColumnRepeatsTheEighthForLineDrawing) {
  Glyph picture = Picture(1, 1);
  Put(picture, 0, 0, 0xCD, 0x0E);  // a double horizontal line
  const DecodedPng image = Drawn(picture, 9);
  ASSERT_EQ(image.problem, "");
  for (int y = 0; y < 16; ++y) EXPECT_EQ(image.At(8, y), image.At(7, y)) << y;
}

TEST(PngPictureTest, EmptyAndOversizedPicturesAreRefused) {
  EXPECT_NE(PngOfPicture(Picture(0, 0), 8).problem, "");
  EXPECT_NE(PngOfPicture(Picture(kMostPngColumns + 1, 1), 8).problem, "");
  for (int cellWidth : {8, 9}) EXPECT_EQ(PngOfPicture(Picture(kMostPngColumns, 1), cellWidth).problem, "") << "as wide as the renderer takes";
  EXPECT_NE(PngOfPicture(Picture(4096, 129), 8).problem, "");
}

}  // namespace
}  // namespace tessalum::test
