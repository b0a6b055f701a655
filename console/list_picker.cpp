// The picker's page, its movements and its key wait.
#include "console/list_picker.h"

#include <algorithm>
#include <limits>

#include "console/direct_output.h"
#include "console/keyboard.h"
#include "console/mouse.h"
#include "console/text_output.h"

namespace tessalum {

namespace {

// The item first on the page and the chosen one, both 1-based.
struct PickerView {
  int first = 1;
  int chosen = 1;
};

struct PickerGeometry {
  int rows;
  int columns;
  int pageSize;
  int width;
  int gap;
  int count;
};

void Draw(Console& console, std::span<const std::string> items, const PickerView& view,
          const PickerGeometry& g, const ListPickerLayout& layout, uint8_t normal, uint8_t chosen) {
  const std::string blank(static_cast<std::size_t>(g.width), ' ');
  for (int slot = 0; slot < g.pageSize; ++slot) {
    const int item = view.first + slot;
    const int row = layout.top + slot % g.rows;
    const int column = layout.left + slot / g.rows * (g.width + g.gap);
    std::string text = blank;
    if (item <= g.count) {
      text = items[static_cast<std::size_t>(item - 1)];
      text.resize(static_cast<std::size_t>(g.width), ' ');
    }
    MoveCursor(console, static_cast<int16_t>(row), static_cast<int16_t>(column));
    PrintAtCursor(console, text, item == view.chosen ? chosen : normal);
  }
}

// Keeps the chosen item on the page by moving the page one column.
void Scroll(PickerView& view, const PickerGeometry& g) {
  if (view.chosen >= view.first + g.pageSize) view.first += g.rows;
  if (view.chosen < view.first) view.first = std::max(1, view.first - g.rows);
}

// Applies an arrow key (its scan code); false for any other key.
bool Move(PickerView& view, const PickerGeometry& g, uint8_t scanCode) {
  switch (scanCode) {
    case scan::kDown:
      if (view.chosen < g.count) ++view.chosen;
      break;
    case scan::kUp:
      if (view.chosen > 1) --view.chosen;
      break;
    case scan::kLeft:
      if (view.chosen <= g.rows) {
        view.chosen = 1;
        view.first = 1;
      } else {
        view.chosen -= g.rows;
      }
      break;
    case scan::kRight:
      view.chosen = std::min(view.chosen + g.rows, g.count);
      break;
    default:
      return false;
  }
  if (g.count > 0) Scroll(view, g);
  return true;
}

// Waits for a key without dropping those typed ahead (a held arrow key repeats): the character code
// of an ordinary key, minus the scan code of an extended one.
int16_t NextKey(Console& console) {
  for (;;) {
    const std::string key = ReadKeyNoWait(console);
    if (key.size() == 1) return static_cast<uint8_t>(key[0]);
    if (key.size() == 2) return static_cast<int16_t>(-static_cast<uint8_t>(key[1]));
  }
}

}  // namespace

ListChoice ListPicker(Console& console, std::span<const std::string> items, int16_t start, uint8_t normalAttribute,
                      uint8_t chosenAttribute, const ListPickerLayout& layout) {
  PickerGeometry g{};
  g.rows = std::max<int>(layout.rows, 1);
  g.columns = std::max<int>(layout.columns, 1);
  g.pageSize = g.rows * g.columns;
  g.width = items.empty() ? 0 : static_cast<int>(items.front().size());
  g.gap = std::max<int>(layout.gap, 0);
  g.count = static_cast<int>(std::min<std::size_t>(items.size(), std::numeric_limits<int16_t>::max()));

  PickerView view;
  view.chosen = g.count == 0 ? 0 : std::clamp<int>(start, 1, g.count);
  view.first = g.count == 0 ? 1 : (view.chosen - 1) / g.pageSize * g.pageSize + 1;
  for (;;) {
    Draw(console, items, view, g, layout, normalAttribute, chosenAttribute);
    for (;;) {
      const int16_t pressed = NextKey(console);
      if (pressed == kEnterKey || pressed == kEscKey) {
        ConsumeMouseReports(console);
        return {static_cast<int16_t>(view.chosen), pressed == kEnterKey};
      }
      if (pressed < 0 && g.count > 0 && Move(view, g, static_cast<uint8_t>(-pressed))) break;
    }
  }
}

}  // namespace tessalum
