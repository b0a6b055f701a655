// The text screen as data, for tests: the 25 rows of page 0 as text (code page 437 shown as UTF-8,
// code 0 as "␀" so that it cannot pass for a blank, each row closed by "|") and an attribute map
// of one symbol per cell, with a legend naming each symbol's attribute and colours. An expected
// screen is kept as a small text file beside the test (tests/FOLDER/snapshots/NAME.txt) and
// compared cell by cell; a mismatch names every row that differs, the cells that differ in it, and
// both versions of the row. With TESSALUM_UPDATE_SNAPSHOTS=1 in the environment a comparison writes
// the screen it saw as the expected file instead (to be checked by eye before it is committed); CI
// never sets it.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "platform/pc/pc.h"
#include "tests/support/screen_shot.h"

namespace tessalum::test {

inline constexpr int kSnapshotRows = 25;
inline constexpr int kSnapshotColumns = 80;

// The character and attribute bytes of page 0, row by row.
using ScreenCells = std::array<uint8_t, kSnapshotRows * kSnapshotColumns * 2>;

ScreenCells CellsOf(const Pc& pc);
ScreenCells CellsOf(const ScreenShot& shot);

// The snapshot text of a screen: a column ruler, the 25 text rows, the 25 attribute rows, the legend.
std::string SnapshotText(const ScreenCells& cells);

// Compares a screen with an expected snapshot text; `origin` names where the text came from.
testing::AssertionResult MatchesSnapshotText(const ScreenCells& cells, const std::string& expected,
                                             const std::string& origin);

// Compares a screen with the expected snapshot `name`, a path below tests/ without ".txt"
// ("editor/snapshots/edit_window_start").
testing::AssertionResult MatchesSnapshot(const ScreenCells& cells, const std::string& name);
inline testing::AssertionResult MatchesSnapshot(const Pc& pc, const std::string& name) {
  return MatchesSnapshot(CellsOf(pc), name);
}
inline testing::AssertionResult MatchesSnapshot(const ScreenShot& shot, const std::string& name) {
  return MatchesSnapshot(CellsOf(shot), name);
}

// Compares a screen with another one taken from the program, with the same report: for a result that
// must equal what a different, separately checked path of the program draws.
testing::AssertionResult SameScreen(const ScreenCells& seen, const ScreenCells& expected);

}  // namespace tessalum::test
