// Everything a user sees on the terminal at one moment: every cell's text, colours (as shown, in
// RGB) and attributes, and the cursor (whether it shows, and then where and how), for checks that a
// screen came back whole after a fault. Two snapshots are equal when every cell and the cursor are;
// Difference names the first cell that is not, or the cursor.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/support/pty_terminal.h"

namespace tessalum::e2e {

struct CellLook {
  std::string text;
  uint32_t foreground = 0;
  uint32_t background = 0;
  bool bold = false, blink = false, reverse = false, underline = false;
  bool operator==(const CellLook&) const = default;
};

class TerminalLook {
 public:
  static TerminalLook Of(const PtyTerminal& terminal) {
    TerminalLook snapshot;
    snapshot.rows_ = terminal.Rows();
    snapshot.columns_ = terminal.Columns();
    // A hidden cursor stands wherever the last write left it: only a shown one counts.
    if (terminal.CursorVisible())
      snapshot.cursor_ = {terminal.CursorRow(), terminal.CursorColumn(), static_cast<int>(terminal.Cursor())};
    for (int row = 1; row <= snapshot.rows_; ++row) {
      for (int column = 1; column <= snapshot.columns_; ++column) {
        snapshot.cells_.push_back({terminal.CellText(row, column), terminal.CellForeground(row, column).Rgb(),
                                   terminal.CellBackground(row, column).Rgb(), terminal.CellBold(row, column),
                                   terminal.CellBlink(row, column), terminal.CellReverse(row, column),
                                   terminal.CellUnderline(row, column)});
      }
    }
    return snapshot;
  }

  bool operator==(const TerminalLook&) const = default;

  // Empty when equal; otherwise where and how the first differing cell differs.
  std::string Difference(const TerminalLook& other) const {
    if (rows_ != other.rows_ || columns_ != other.columns_)
      return "size " + std::to_string(columns_) + " x " + std::to_string(rows_) + " against " +
             std::to_string(other.columns_) + " x " + std::to_string(other.rows_);
    for (size_t i = 0; i < cells_.size(); ++i) {
      if (cells_[i] == other.cells_[i]) continue;
      const int row = static_cast<int>(i) / columns_ + 1, column = static_cast<int>(i) % columns_ + 1;
      return "row " + std::to_string(row) + ", column " + std::to_string(column) + ": " + Describe(cells_[i]) +
             " against " + Describe(other.cells_[i]);
    }
    if (cursor_ != other.cursor_) return "cursor " + Describe(cursor_) + " against " + Describe(other.cursor_);
    return {};
  }

 private:
  static std::string Describe(const CellLook& cell) {
    char colours[64];
    std::snprintf(colours, sizeof colours, " %06X on %06X%s%s%s%s", static_cast<unsigned>(cell.foreground),
                  static_cast<unsigned>(cell.background), cell.bold ? " bold" : "", cell.blink ? " blink" : "",
                  cell.reverse ? " reverse" : "", cell.underline ? " underline" : "");
    return "'" + cell.text + "'" + colours;
  }
  static std::string Describe(const std::optional<std::array<int, 3>>& cursor) {
    if (!cursor) return "hidden";
    const char* shapes[] = {"block", "underline", "bar"};
    return "at row " + std::to_string((*cursor)[0]) + ", column " + std::to_string((*cursor)[1]) + ", " +
           shapes[(*cursor)[2] % 3];
  }

  int rows_ = 0;
  int columns_ = 0;
  std::vector<CellLook> cells_;
  std::optional<std::array<int, 3>> cursor_;  // row, column, CursorShape
};

}  // namespace tessalum::e2e
