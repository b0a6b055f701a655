// The editor's whole 80 x 25 screen as the terminal shows it: every row's text and every cell's
// colours as PC colour numbers, for checks that a window closed gives the screen back exactly.
#pragma once

#include <string>
#include <vector>

#include "tests/e2e/app_session.h"

namespace tessalum::e2e {

struct ScreenCopy {
  std::vector<std::string> rows;
  std::vector<int> colours;  // foreground × 16 + background of every cell
  bool operator==(const ScreenCopy&) const = default;
};

inline ScreenCopy Copy(AppSession& app) {
  const PtyTerminal& t = app.Terminal();
  ScreenCopy copy;
  for (int row = 1; row <= 25; ++row) {
    copy.rows.push_back(t.ScreenText(row));
    for (int column = 1; column <= 80; ++column)
      copy.colours.push_back(app.PcForeground(row, column) * 16 + app.PcBackground(row, column));
  }
  return copy;
}

}  // namespace tessalum::e2e
