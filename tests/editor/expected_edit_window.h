// Test support: the " EDIT " window (rows 2-24, columns 3-32) as it must look over the light-shade
// background for given marker positions, built independently of the editor code, with a cell-by-cell check.
// The drawing inside the grid can be set cell by cell for tests that paint or shift.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "editor/guide_markers.h"
#include "tests/editor/editor_screen.h"

namespace tessalum::test {

// One screen cell as text mode stores it: the character byte, then the colour byte. Brace lists
// such as {' ', 0x30} rely on this field order.
struct ExpectedCell {
  uint8_t character;
  uint8_t attribute;
};

// A marker label: the letter, then the signed value right-aligned in three cells.
inline std::string LabelText(char letter, int value) {
  // Zero takes the plus sign, so 0 gives "Z +0" and -2 gives "D -2". A two-digit value such as +13
  // already fills the three cells and gets no padding.
  std::string number = (value < 0 ? "-" : "+") + std::to_string(std::abs(value));
  while (number.size() < 3) number = " " + number;
  return std::string(1, letter) + number;
}

class ExpectedEditWindow {
 public:
  // Paints in layers, each covering part of the one before, so the order matters: background,
  // shadow, interior, frames, blank grid, title, markers.
  explicit ExpectedEditWindow(const GuideMarkers& markers) {
    for (int row = 2; row <= 24; ++row)
      for (int column = 3; column <= 32; ++column) At(row, column) = {kBackgroundChar, kBackgroundAttr};
    // The window covers rows 2-23 and columns 3-30, so what stays visible of this is columns 31-32
    // from row 3 down and row 24 from column 5.
    for (int row = 3; row <= 24; ++row)  // shadow, mostly covered below
      for (int column = 5; column <= 32; ++column) At(row, column) = {kBackgroundChar, 0x07};
    for (int row = 2; row <= 23; ++row)
      for (int column = 3; column <= 30; ++column) At(row, column) = {' ', 0x30};
    Frame(2, 3, 23, 30, {201, 205, 187, 186, 200, 188});
    Frame(4, 5, 19, 22, {218, 196, 191, 179, 192, 217});
    for (int row = 5; row <= 18; ++row)
      for (int column = 6; column <= 21; ++column) At(row, column) = {' ', 0x00};
    Text(2, 14, " EDIT ", 0x3F);
    RowMarker('A', markers.a, markers.z);
    RowMarker('B', markers.b, markers.z);
    RowMarker('Z', markers.z, markers.z);
    RowMarker('D', markers.d, markers.z);
    ColumnMarker('L', markers.l, markers.l);
    ColumnMarker('R', markers.r, markers.l);
  }

  // A cell of the drawing (rows 5-18, columns 6-21).
  void Grid(int row, int column, uint8_t character, uint8_t attribute) {
    At(row, column) = {character, attribute};
  }

  void Check(const Rig& rig) const {
    for (int row = 2; row <= 24; ++row)
      for (int column = 3; column <= 32; ++column) {
        const ExpectedCell& want = cells_[Index(row, column)];
        EXPECT_EQ(rig.Char(row, column), want.character) << "row " << row << ", column " << column;
        EXPECT_EQ(rig.Attr(row, column), want.attribute) << "row " << row << ", column " << column;
      }
  }

 private:
  // Row 2, column 3 is index 0 and row 24, column 32 is 689, the last one. Nothing checks the
  // range: column 33 would land on column 3 of the next row.
  static std::size_t Index(int row, int column) {
    return static_cast<std::size_t>((row - 2) * 30 + column - 3);
  }
  ExpectedCell& At(int row, int column) { return cells_[Index(row, column)]; }

  // Values count upwards from Z: with Z on row 15, A on row 6 reads +9 and D on row 17 reads -2.
  void RowMarker(char letter, int row, int z) {
    At(row, 4) = {196, 0x3F};
    At(row, 23) = {196, 0x3F};
    At(row, 24) = {' ', 0x3F};
    Label(row, 25, LabelText(letter, z - row));
  }
  void ColumnMarker(char letter, int column, int l) {
    // L's label sits one row below R's, because four-cell labels on adjacent columns would
    // overlap; the extra tick on row 21 joins L to its label.
    const bool isL = letter == 'L';
    At(3, column) = {179, 0x3F};
    At(20, column) = {179, 0x3F};
    if (isL) At(21, column) = {179, 0x3F};
    Label(isL ? 22 : 21, column, LabelText(letter, column - l));
  }
  // The six characters are top left, horizontal, top right, vertical, bottom left, bottom right.
  // Both loops run through the corners, so the corners must be written last.
  void Frame(int top, int left, int bottom, int right, std::array<uint8_t, 6> c) {
    for (int column = left; column <= right; ++column) {
      At(top, column) = {c[1], 0x30};
      At(bottom, column) = {c[1], 0x30};
    }
    for (int row = top; row <= bottom; ++row) {
      At(row, left) = {c[3], 0x30};
      At(row, right) = {c[3], 0x30};
    }
    At(top, left) = {c[0], 0x30};
    At(top, right) = {c[2], 0x30};
    At(bottom, left) = {c[4], 0x30};
    At(bottom, right) = {c[5], 0x30};
  }
  void Text(int row, int column, const std::string& text, uint8_t attribute) {
    for (std::size_t k = 0; k < text.size(); ++k)
      At(row, column + static_cast<int>(k)) = {static_cast<uint8_t>(text[k]), attribute};
  }
  void Label(int row, int column, const std::string& label) {
    Text(row, column, label, 0x3F);
    // Recolours the letter after Text has given all four cells 0x3F.
    At(row, column).attribute = 0x3E;
  }

  std::array<ExpectedCell, 23 * 30> cells_{};
};

}  // namespace tessalum::test
