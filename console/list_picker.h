// A keyboard chooser over a list of fixed-width names laid out column by column: a page of
// rows x columns items, filled from the top of the first column down, then the next column. Up and
// Down step one item, Left and Right one column (Left from the first column goes to item 1, Right
// stops at the last item); the page scrolls by one column when the chosen item leaves it. Enter and
// Esc end the choice; every other key is ignored and the list stays up. The mouse is not used.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "console/console.h"
#include "console/keyboard.h"

namespace tessalum {

struct ListPickerLayout {
  int16_t rows = 1;
  int16_t columns = 1;
  int16_t gap = 1;  // blank columns between two page columns
  int16_t top = 1;  // the page's top-left cell
  int16_t left = 1;
};

struct ListChoice {
  int16_t chosen = 0;    // the chosen item's number, 1 to n (0 for an empty list)
  bool entered = false;  // Enter ended the choice; else Esc did
};

// items: the list's entries 1 to n (item k at index k - 1), each shown in the width of the first.
// start is the item chosen first.
ListChoice ListPicker(Console& console, std::span<const std::string> items, int16_t start, uint8_t normalAttribute,
                      uint8_t chosenAttribute, const ListPickerLayout& layout);

}  // namespace tessalum
