// The " EDIT " window compared cell by cell with the layout it must have: window frame and title,
// interior, grid frame, blank grid, the six markers at their start positions and the shadow.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "editor/edit_window.h"
#include "tests/editor/editor_screen.h"

namespace tessalum {
namespace {

struct Cell {
  uint8_t character;
  uint8_t attribute;
};

// Rows 2-24, columns 3-32 as the drawn window must show them over the ░ background.
class ExpectedWindow {
 public:
  ExpectedWindow() {
    for (int row = 2; row <= 24; ++row)
      for (int column = 3; column <= 32; ++column) At(row, column) = {test::kBackgroundChar, test::kBackgroundAttr};
    for (int row = 3; row <= 24; ++row)  // shadow, mostly covered below
      for (int column = 5; column <= 32; ++column) At(row, column) = {test::kBackgroundChar, 0x07};
    for (int row = 2; row <= 23; ++row)
      for (int column = 3; column <= 30; ++column) At(row, column) = {' ', 0x30};
    Frame(2, 3, 23, 30, {201, 205, 187, 186, 200, 188});
    Frame(4, 5, 19, 22, {218, 196, 191, 179, 192, 217});
    for (int row = 5; row <= 18; ++row)
      for (int column = 6; column <= 21; ++column) At(row, column) = {' ', 0x00};
    Text(2, 14, " EDIT ", 0x3F);
  }

  void RowMarker(int row, const std::string& label) {
    At(row, 4) = {196, 0x3F};
    At(row, 23) = {196, 0x3F};
    At(row, 24) = {' ', 0x3F};
    Label(row, 25, label);
  }
  void ColumnMarker(int column, bool isL, const std::string& label) {
    At(3, column) = {179, 0x3F};
    At(20, column) = {179, 0x3F};
    if (isL) At(21, column) = {179, 0x3F};
    Label(isL ? 22 : 21, column, label);
  }

  void Check(const test::Rig& rig) const {
    for (int row = 2; row <= 24; ++row)
      for (int column = 3; column <= 32; ++column) {
        const Cell& want = cells_[Index(row, column)];
        EXPECT_EQ(rig.Char(row, column), want.character) << "row " << row << ", column " << column;
        EXPECT_EQ(rig.Attr(row, column), want.attribute) << "row " << row << ", column " << column;
      }
  }

 private:
  static std::size_t Index(int row, int column) { return static_cast<std::size_t>((row - 2) * 30 + column - 3); }
  Cell& At(int row, int column) { return cells_[Index(row, column)]; }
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
    At(row, column).attribute = 0x3E;
  }
  std::array<Cell, 23 * 30> cells_{};
};

TEST(EditWindow, DrawnCellByCellWithTheStartMarkers) {
  test::Rig rig;
  const SharedTables tables = test::BuiltTables();
  SetTextMode(rig.console);
  test::FillBackground(rig);
  DrawEditWindow(rig.console, tables, StartGuideMarkers(tables));

  ExpectedWindow want;
  want.RowMarker(6, "A +9");
  want.RowMarker(9, "B +6");
  want.RowMarker(15, "Z +0");
  want.RowMarker(17, "D -2");
  want.ColumnMarker(10, true, "L +0");
  want.ColumnMarker(17, false, "R +7");
  want.Check(rig);

  // Outside the window and its shadow nothing was written.
  for (int column = 1; column <= 40; ++column) {
    EXPECT_EQ(rig.Char(1, column), test::kBackgroundChar);
    EXPECT_EQ(rig.Attr(25, column), test::kBackgroundAttr);
  }
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(rig.Attr(row, 2), test::kBackgroundAttr);
    EXPECT_EQ(rig.Attr(row, 33), test::kBackgroundAttr);
  }
}

TEST(EditWindow, MarkersFollowTheirPositionsAndLabelsTheirDistances) {
  test::Rig rig;
  const SharedTables tables = test::BuiltTables();
  SetTextMode(rig.console);
  test::FillBackground(rig);
  GuideMarkers markers{5, 6, 17, 18, 6, 21};  // every marker at its extreme, neighbours adjacent
  DrawEditWindow(rig.console, tables, markers);

  ExpectedWindow want;
  want.RowMarker(5, "A+12");
  want.RowMarker(6, "B+11");
  want.RowMarker(17, "Z +0");
  want.RowMarker(18, "D -1");
  want.ColumnMarker(6, true, "L +0");
  want.ColumnMarker(21, false, "R+15");
  want.Check(rig);
}

}  // namespace
}  // namespace tessalum
