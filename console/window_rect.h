// A screen rectangle with an id, as the hot-zone table holds it: five signed 16-bit words (top row,
// left column, bottom row, right column, id), inclusive and 1-based. Records lie back to back, so
// record k of a table is k - 1 records after the first.
#pragma once

#include <cstdint>

namespace tessalum {

struct WindowRect {
  int16_t top = 0;
  int16_t left = 0;
  int16_t bottom = 0;
  int16_t right = 0;
  int16_t id = 0;
  bool Contains(int row, int column) const {
    return top <= row && row <= bottom && left <= column && column <= right;
  }
};

static_assert(sizeof(WindowRect) == 10, "hot-zone records are five 16-bit words");

}  // namespace tessalum
